// Tells how the desktop's file-type database sees files: for each file given, one line
// "name<TAB>type<TAB>comment<TAB>icon", as Qt's QMimeDatabase (which reads the
// shared-mime-info folders of XDG_DATA_DIRS) resolves it from the name and the content.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QMimeType>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QMimeDatabase database;
    for (int i = 1; i < argc; ++i) {
        const QMimeType type = database.mimeTypeForFile(QString::fromLocal8Bit(argv[i]));
        std::printf("%s\t%s\t%s\t%s\n", argv[i], qPrintable(type.name()),
                    qPrintable(type.comment()), qPrintable(type.iconName()));
    }
    return 0;
}
