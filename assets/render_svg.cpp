// Build tool: renders the display's pictures from their SVG sources at the pixel sizes
// the screens show them, as listed in a manifest of lines "<folder>/<file>.png <w> <h>".
//   render_svg <manifest> <svg-root> <png-root>
// The SVG of "<folder>/<file>.png" is "<svg-root>/<folder>/<file>.svg".

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

struct Picture {
    QString png;
    QSize size;
};

bool readManifest(const QString &path, QList<Picture> &pictures)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
        return false;
    }
    QTextStream in(&file);
    int lineNo = 0;
    while (!in.atEnd()) {
        ++lineNo;
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool okW = false, okH = false;
        const Picture p{f.value(0), QSize(f.value(1).toInt(&okW), f.value(2).toInt(&okH))};
        if (f.size() != 3 || !okW || !okH || p.size.isEmpty() || !p.png.endsWith(QLatin1String(".png"))) {
            std::fprintf(stderr, "%s:%d: expected \"<folder>/<file>.png <width> <height>\"\n",
                         qPrintable(path), lineNo);
            return false;
        }
        pictures.append(p);
    }
    return true;
}

bool render(const QString &svgPath, const QString &pngPath, QSize size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(svgPath));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QDir().mkpath(QFileInfo(pngPath).path());
    QSaveFile out(pngPath);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(pngPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text in the drawings needs a font database, which needs a platform; none is on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: render_svg <manifest> <svg-root> <png-root>\n");
        return 2;
    }
    QList<Picture> pictures;
    if (!readManifest(args[1], pictures))
        return 1;
    for (const Picture &p : pictures) {
        const QString svg = args[2] + QLatin1Char('/') + p.png.chopped(4) + QLatin1String(".svg");
        if (!render(svg, args[3] + QLatin1Char('/') + p.png, p.size))
            return 1;
    }
    return 0;
}
