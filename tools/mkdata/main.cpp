// mkdata: writes the sample program folder files and data folder.
#include "Generator.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QTextStream>

// Returns 0 only when both parsing and writing succeed. An exception from either is printed to
// stderr behind the program's name and gives 1, so a calling script notices the failure.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    try {
        const GeneratorOptions options = ParseOptions(app.arguments());
        Generate(options);
        return 0;
    } catch (const Exception& e) {
        err << "mkdata: " << e.Message() << '\n';
    } catch (const std::exception& e) {
        err << "mkdata: " << e.what() << '\n';
    }
    return 1;
}
