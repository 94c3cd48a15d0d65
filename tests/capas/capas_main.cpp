// Linked with every object of the rules, of the simulator engine and of its screen painters but with no widget
// library and no window: that it links at all shows that none of these layers reaches above itself. Running it
// checks the configuration too: no widget library was loaded with it.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool sinWidgets = !QCoreApplication::instance()->inherits("QApplication");
    std::printf("%d passed, %d failed\n", sinWidgets ? 1 : 0, sinWidgets ? 0 : 1);
    return sinWidgets ? 0 : 1;
}
