#pragma once
// The whole sample data: program folder files and one folder per maker.
#include <QString>
#include <QStringList>

struct GeneratorOptions {
    QString appDir;  // JVW.INI, language files, liquids, pictures
    QString dataDir; // the makers' folders
    int scaleMakers = 0; // with --scale: N makers ...
    int scalePumps = 0;  // ... of about M pumps each
};

// mkdata --app-dir DIR --data-dir DIR [--scale N M]; Exception with the
// usage text for anything else.
GeneratorOptions ParseOptions(const QStringList& arguments);

void Generate(const GeneratorOptions& options);
