#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    std::fprintf(stderr, "Quorvel: the start-up steps that exist have run; "
                         "the main window is not built yet.\n");
    return 0;
}
