#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

class QLocalServer;

namespace vellicor::platform {

// One running copy of the program per user. The first start becomes the running copy and listens
// for hand-overs under the program's name in a folder that only the user can use; a later start
// hands its document to it and ends. The running copy posts each document it receives as an
// "OPENDOC" event (postOpenDocument): the path is only ever opened as a document, whatever its
// length; without a document it only comes to the front.
class SingleInstance {
public:
    enum class Outcome {
        HandedOver, // a running copy took the document: this start ends
        Running, // this start is the running copy and listens
        Alone, // no server could be made; the program runs on without one
    };

    // `name` names the program (the main window's class name); the server lives in `folder`.
    explicit SingleInstance(std::string name, QString folder = userRuntimeFolder());
    ~SingleInstance();

    // Looks for a running copy and hands it the document; without one, takes the name over (a
    // name left by a copy that crashed included) and listens. Two starts at once agree on one.
    Outcome start(const std::optional<std::string>& document);

    // $XDG_RUNTIME_DIR when it is the user's own, else "vellicor-UID" in the temporary folder,
    // made for the user alone. Empty when neither is a folder of the user's that only the user can
    // use: then no copy listens, rather than one that others could reach.
    static QString userRuntimeFolder();
    QString serverPath() const;

private:
    bool handOver(const std::optional<std::string>& document) const;
    bool listen();

    std::string name_;
    QString folder_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace vellicor::platform
