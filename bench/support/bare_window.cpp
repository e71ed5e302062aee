// The baseline of the start-up benchmark: a Qt Widgets program that shows
// one window of the program's size holding one line of text (so that it
// loads its fonts, as any window with text does) and waits, doing nothing
// else.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window("Skylark");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
