#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// Placeholder start window until the start window with the family buttons exists.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELK-QVT"));
    QApplication::setApplicationVersion(QStringLiteral(VELKQVT_VERSION));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VELK-QVT"));
    auto *label = new QLabel(QStringLiteral("VELK-QVT %1").arg(QStringLiteral(VELKQVT_VERSION)), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(640, 400);
    window.show();
    return app.exec();
}
