// A drop target of the end-to-end tests' own: a window that takes one drop
// and writes what it was offered to a file, then ends. It accepts the
// action the drag proposes, so that the file tells which actions the
// source allowed and which one it asked for.
//
//     e2e_drop_receiver OUTPUT X Y W H

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QWidget>

namespace {

QString ActionNames(Qt::DropActions actions)
{
    QStringList names;
    if (actions & Qt::CopyAction)
        names << QStringLiteral("copy");
    if (actions & Qt::MoveAction)
        names << QStringLiteral("move");
    if (actions & Qt::LinkAction)
        names << QStringLiteral("link");
    return names.join(QLatin1Char(','));
}

class Receiver : public QWidget
{
public:
    explicit Receiver(QString output) : m_output(std::move(output))
    {
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("Drop receiver"));
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        QFile file(m_output);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("possible=" + ActionNames(event->possibleActions()).toUtf8() + "\n");
            file.write("proposed=" + ActionNames(event->proposedAction()).toUtf8() + "\n");
            file.write("uri-list=" + event->mimeData()->data(QStringLiteral("text/uri-list")) + "\n");
            file.write("text=" + event->mimeData()->text().toUtf8() + "\n");
        }
        event->acceptProposedAction();
        QApplication::quit();
    }

private:
    QString m_output;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 6)
        return 2;
    Receiver receiver(QString::fromLocal8Bit(argv[1]));
    receiver.setGeometry(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
    receiver.show();
    return app.exec();
}
