#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarsil "));
    window.setCentralWidget(new QMdiArea(&window));
    window.show();
    return app.exec();
}
