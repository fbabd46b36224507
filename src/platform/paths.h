#pragma once
// Where the program keeps its files on this machine.

#include <QString>

namespace platform {

struct Paths {
    QString programFolder;    // templates, tips, help, schema: read only
    QString dataFolder;       // $XDG_DATA_HOME/pellor: the default database folder
    QString documentsFolder;  // filled documents
    QString configFolder;     // $XDG_CONFIG_HOME/pellor: settings and the card key

    // The folders of this user, and the program folder found from the executable's place.
    static Paths forUser();
};

// Makes a folder that only the user can enter. False when it cannot be made.
bool makePrivateFolder(const QString& folder);

}  // namespace platform
