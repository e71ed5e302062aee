#include "platform/docview/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString ConfigDirectory()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

// One safe path component made of a name.
QString Component(LPCTSTR lpszName)
{
    QString name = QString::fromLocal8Bit(lpszName ? lpszName : "");
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name;
}

QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    return Component(lpszSection) + QLatin1Char('/') + Component(lpszEntry);
}

// A store is a regular file or none yet: anything else (a FIFO, a device,
// a directory) is left alone, so that reading it can neither block nor run
// without end.
bool Usable(LPCTSTR lpszPath)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return false;
    const QFileInfo info(QString::fromLocal8Bit(lpszPath));
    return !info.exists() || info.isFile();
}

// Writes go only to a store that parsed (or does not exist yet), so a file
// the program cannot read is never replaced by one holding less.
bool Write(LPCTSTR lpszPath, const QString& key, const QVariant& value)
{
    if (!Usable(lpszPath))
        return false;
    const QString path = QString::fromLocal8Bit(lpszPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

CString AfxGetSettingsPath(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName)
{
    QString path = ConfigDirectory();
    if (lpszRegistryKey != nullptr && *lpszRegistryKey != '\0')
        path += QLatin1Char('/') + Component(lpszRegistryKey);
    path += QLatin1Char('/') + Component(lpszAppName) + QStringLiteral(".conf");
    return CString(path.toLocal8Bit().constData());
}

UINT AfxReadSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (!Usable(lpszPath))
        return static_cast<UINT>(nDefault);
    QSettings settings(QString::fromLocal8Bit(lpszPath), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return static_cast<UINT>(nDefault);
    bool ok = false;
    const int value = settings.value(Key(lpszSection, lpszEntry)).toString().trimmed().toInt(&ok, 0);
    return static_cast<UINT>(ok ? value : nDefault);
}

CString AfxReadSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString fallback(lpszDefault ? lpszDefault : "");
    if (!Usable(lpszPath))
        return fallback;
    QSettings settings(QString::fromLocal8Bit(lpszPath), QSettings::IniFormat);
    const QVariant value = settings.value(Key(lpszSection, lpszEntry));
    if (settings.status() != QSettings::NoError || !value.isValid())
        return fallback;
    return CString(value.toString().toLocal8Bit().constData());
}

BOOL AfxWriteSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return Write(lpszPath, Key(lpszSection, lpszEntry), nValue);
}

BOOL AfxWriteSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return Write(lpszPath, Key(lpszSection, lpszEntry), QString::fromLocal8Bit(lpszValue ? lpszValue : ""));
}
