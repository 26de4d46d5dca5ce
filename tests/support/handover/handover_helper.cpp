#include <QCoreApplication>
#include <optional>
#include <string>

#include "platform/single_instance.h"
#include "platform/text_conversion.h"

// A second start of the program, for the hand-over tests: handover_helper FOLDER NAME [DOCUMENT].
// Exits 0 when a running copy took the document, 1 when it found none and listened itself,
// 2 when it could not listen either.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 3;
    std::optional<std::string> document;
    if (argc > 3)
        document = argv[3];
    vellicor::platform::SingleInstance instance(argv[2], vellicor::platform::pathToQString(argv[1]));
    switch (instance.start(document)) {
    case vellicor::platform::SingleInstance::Outcome::HandedOver:
        return 0;
    case vellicor::platform::SingleInstance::Outcome::Running:
        return 1;
    case vellicor::platform::SingleInstance::Outcome::Alone:
        return 2;
    }
    return 3;
}
