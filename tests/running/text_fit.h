#ifndef TEXT_FIT_H
#define TEXT_FIT_H

// Whether what a window draws fits where it is drawn: the text of every visible label,
// button, table cell and list line inside its contents rectangle (by the font's metrics,
// not the widget's rectangle), every picture inside its label, and both inside the part
// of the window that the widget's parents leave visible, and clear of every button laid
// over it. LCD numbers show what they are given cut to their digits: see lcdHolds.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QGlyphRun>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace textfit {

// Text may touch its rectangle's edge by this much (antialiasing of the outermost pixel).
constexpr int kTolerance = 1;
// Text beside a button keeps this far from it, so the two read as two things.
constexpr int kClearance = 8;

inline QString where(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The part of `window` in which `w` can show: its rectangle cut by every parent's.
inline QRect visibleArea(const QWidget *w, const QWidget *window)
{
    QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        area &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window)
            break;
    }
    return area;
}

// The screen (child of the central widget) that `w` belongs to.
inline const QWidget *screenOf(const QWidget *w, const QWidget *central)
{
    while (w->parentWidget() && w->parentWidget() != central)
        w = w->parentWidget();
    return w;
}

// Hidden under another screen (a group box, a table) laid over it; captions, values and
// pictures of one screen may lie over each other.
inline bool covered(const QWidget *w, const QWidget *window, const QWidget *central)
{
    const QRect area = visibleArea(w, window);
    const QWidget *top = window->childAt(area.center());
    if (!top || top == w || w->isAncestorOf(top) || top->isAncestorOf(w))
        return false;
    const QWidget *topScreen = screenOf(top, central);
    return topScreen != screenOf(w, central) && !qobject_cast<const QLabel *>(topScreen);
}

inline bool inside(const QRect &inner, const QRect &outer)
{
    return outer.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inner);
}

// The inked rectangle of plain text drawn with `fm` and `alignment` in `area`.
inline QRect plainTextInk(const QString &text, const QFontMetrics &fm, Qt::Alignment alignment,
                          const QRect &area, bool wordWrap)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    if (wordWrap) {
        width = fm.boundingRect(area, int(alignment) | Qt::TextWordWrap, text).width();
    } else {
        for (const QString &line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
    }
    const int lineCount = wordWrap ? fm.boundingRect(area, int(alignment) | Qt::TextWordWrap, text).height()
                                         / std::max(1, fm.lineSpacing())
                                   : int(lines.size());
    const int blockHeight = (std::max(1, lineCount) - 1) * fm.lineSpacing() + fm.height();
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(width, blockHeight), area);
    // Upper case, digits and the Devanagari headline sit well inside the line box: what is
    // cut is the ink, not the box.
    int inkTop = block.bottom();
    int inkBottom = block.top();
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QRect tight = fm.tightBoundingRect(lines.at(i));
        const int baseline = block.top() + i * fm.lineSpacing() + fm.ascent();
        inkTop = std::min(inkTop, baseline + tight.top());
        inkBottom = std::max(inkBottom, baseline + tight.bottom());
    }
    return QRect(QPoint(block.left(), inkTop), QPoint(block.left() + width - 1, inkBottom));
}

// The ink of plain text as the painter lays out its lines, centred in `area`: line by
// line, each in the fonts its glyphs are drawn in (Devanagari in a Latin style falls back
// to a taller font).
inline QRect laidOutInk(const QString &text, const QFont &font, const QRect &area)
{
    qreal top = 0;
    qreal width = 0;
    QRectF ink;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        laid.setPosition(QPointF(0, top));
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            ink |= run.boundingRect();
        top += laid.height();
        width = std::max(width, laid.naturalTextWidth());
    }
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            QSize(int(std::ceil(width)), int(std::ceil(top))), area);
    return ink.translated(block.topLeft()).toAlignedRect();
}

inline QRect richTextInk(const QString &html, const QFont &font, Qt::Alignment alignment, const QRect &area)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    if (document.toPlainText().trimmed().isEmpty())
        return {};
    const QSize size(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, area);
}

// The ink of a label's text laid out in `area`, plain or rich as the label shows it.
inline QRect labelInk(const QLabel *label, const QRect &area)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? richTextInk(text, label->font(), label->alignment(), area)
                : plainTextInk(text, QFontMetrics(label->font()), label->alignment(), area, label->wordWrap());
}

inline void checkLabel(const QLabel *label, const QWidget *window, QStringList &misfits)
{
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const QRect clip = visibleArea(label, window).translated(-label->mapTo(window, QPoint(0, 0)));
    const QPixmap picture = label->pixmap();
    if (!picture.isNull()) {
        const QSize size = label->hasScaledContents() ? area.size() : picture.deviceIndependentSize().toSize();
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, area);
        if (!inside(drawn, area) || !inside(drawn & area, clip))
            misfits << QStringLiteral("%1: picture %2x%3 at (%4, %5) cut to (%6, %7, %8 x %9)")
                           .arg(where(label)).arg(size.width()).arg(size.height()).arg(drawn.x()).arg(drawn.y())
                           .arg((area & clip).x()).arg((area & clip).y()).arg((area & clip).width())
                           .arg((area & clip).height());
        return;
    }
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return;
    const QRect ink = labelInk(label, area);
    if (ink.isNull())
        return;
    if (!inside(ink, area))
        misfits << QStringLiteral("%1: \"%2\" drawn at (%3, %4, %5 x %6) in (%7, %8, %9 x %10)")
                       .arg(where(label), text.left(40)).arg(ink.x()).arg(ink.y()).arg(ink.width())
                       .arg(ink.height()).arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    else if (!inside(ink, clip))
        misfits << QStringLiteral("%1: \"%2\" cut by its parent").arg(where(label), text.left(40));
}

inline void checkButton(const QAbstractButton *button, const QWidget *window, QStringList &misfits)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics fm(button->font());
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const QRect area = button->rect().adjusted(2, 0, -2, 0);
    QRect ink = plainTextInk(text, fm, Qt::AlignCenter, area, false);
    ink.setWidth(ink.width() + iconWidth);
    ink.moveLeft(area.center().x() - ink.width() / 2);
    const QRect clip = visibleArea(button, window).translated(-button->mapTo(window, QPoint(0, 0)));
    if (ink.width() > area.width() + kTolerance || !inside(ink, clip))
        misfits << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                       .arg(where(button), text.left(40)).arg(ink.width()).arg(area.width());
    // The lines of a caption stand one above the other, centred: too many for the
    // button's height lose their tops and bottoms.
    else if (const QRect lines = laidOutInk(text, button->font(), button->rect()); !inside(lines, button->rect()))
        misfits << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                       .arg(where(button), text.left(40)).arg(lines.height()).arg(button->height());
}

// Whether `upper` is drawn after `lower`, so over it where the two meet: the later of
// their branches under the nearest parent they share.
inline bool drawnOver(const QWidget *upper, const QWidget *lower)
{
    if (upper->isAncestorOf(lower) || lower->isAncestorOf(upper))
        return false;
    for (const QWidget *u = upper; u->parentWidget(); u = u->parentWidget()) {
        const QWidget *parent = u->parentWidget();
        if (!parent->isAncestorOf(lower))
            continue;
        const QWidget *l = lower;
        while (l->parentWidget() != parent)
            l = l->parentWidget();
        return parent->children().indexOf(u) > parent->children().indexOf(l);
    }
    return false;
}

// The visible buttons drawn over `w` (a page title under the back arrow, a value under
// the arrows that change it), in window coordinates. Such a button hides the text it
// lies on and takes the touches there; captions laid over a button on purpose (a number
// on a picture) lie above it and are not among these.
struct ButtonOver {
    const QAbstractButton *button;
    QRect area;
};
inline QList<ButtonOver> buttonsOver(const QWidget *w, const QWidget *window)
{
    QList<ButtonOver> over;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QRect area = visibleArea(button, window);
        if (button->isVisible() && !area.isEmpty() && drawnOver(button, w))
            over.append({button, area});
    }
    return over;
}

// Text inked at `ink` (window coordinates) keeps clear of the buttons over it, so the
// two read as two things.
inline void checkClearOf(const QList<ButtonOver> &buttons, const QRect &ink,
                         const QString &what, QStringList &misfits)
{
    for (const ButtonOver &over : buttons) {
        if (over.area.intersects(ink.adjusted(-kClearance, 0, kClearance, 0)))
            misfits << QStringLiteral("%1 runs into %2").arg(what, where(over.button));
    }
}

// The ink of a label that shows text, in window coordinates; null for a picture or no text.
inline QRect shownTextInk(const QLabel *label, const QWidget *window)
{
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty())
        return {};
    return labelInk(label, label->contentsRect()).translated(label->mapTo(window, QPoint(0, 0)));
}

// A label's text keeps clear of the buttons laid over it and does not touch the text of
// a label beside it (a value running into the next caption reads as one word).
inline void checkNeighbours(const QLabel *label, const QWidget *window, const QWidget *central,
                            QStringList &misfits)
{
    const QRect ink = shownTextInk(label, window);
    if (ink.isNull())
        return;
    const QString what = QStringLiteral("%1: \"%2\"").arg(where(label), label->text().left(40));
    checkClearOf(buttonsOver(label, window), ink, what, misfits);
    const QObjectList &siblings = label->parentWidget()->children();
    for (auto next = siblings.cbegin() + siblings.indexOf(label) + 1; next != siblings.cend(); ++next) {
        const auto *other = qobject_cast<const QLabel *>(*next);
        if (!other || !other->isVisible() || covered(other, window, central))
            continue;
        const QRect otherInk = shownTextInk(other, window);
        if (!otherInk.isNull() && otherInk.intersects(ink.adjusted(-1, 0, 1, 0)))
            misfits << QStringLiteral("%1 touches %2").arg(what, where(other));
    }
}

inline void checkTable(const QTableWidget *table, const QWidget *window, QStringList &misfits)
{
    if (table->horizontalScrollBar()->isVisible())
        misfits << QStringLiteral("%1: a scroll bar covers its cells").arg(where(table));
    const QRect viewport = table->viewport()->rect();
    const QPoint toWindow = table->viewport()->mapTo(window, QPoint(0, 0));
    const auto buttons = buttonsOver(table, window);
    // The item's text has its cell (grid line excluded) less a margin on either side, and
    // is elided as soon as it is wider by any fraction of a pixel.
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            const QRect cell = table->visualItemRect(item);
            if (!item || item->text().trimmed().isEmpty() || !viewport.intersects(cell))
                continue;
            const QFontMetricsF fm(item->font());
            int needed = 0;
            for (const QString &line : item->text().split(QLatin1Char('\n')))
                needed = std::max(needed, int(std::ceil(fm.horizontalAdvance(line))) + 2 * textMargin);
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(item->textAlignment()),
                                                   QSize(needed, 1), cell);
            const QString what = QStringLiteral("%1 (%2, %3): \"%4\"").arg(where(table)).arg(row).arg(column)
                                     .arg(item->text());
            if (needed > cell.width() || text.right() > viewport.right() + kTolerance)
                misfits << QStringLiteral("%1 needs %2 px, has %3").arg(what).arg(needed).arg(cell.width());
            const QRect ink = text.adjusted(textMargin, 0, -textMargin, 0);
            checkClearOf(buttons, QRect(ink.left(), cell.top(), ink.width(), cell.height()).translated(toWindow),
                         what, misfits);
        }
    }
}

inline void checkList(const QListWidget *list, QStringList &misfits)
{
    const int width = list->viewport()->width();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const QFontMetrics fm(item->font().resolve(list->font()));
        const int needed = fm.horizontalAdvance(item->text());
        if (needed > width + kTolerance)
            misfits << QStringLiteral("%1 line %2: \"%3\" needs %4 px, has %5")
                           .arg(where(list)).arg(row).arg(item->text().left(40)).arg(needed).arg(width);
    }
}

// Every visible widget of `window` (of its part `within`, when given) whose drawn text
// or picture does not fit.
inline QStringList misfitsIn(const QWidget *window, const QWidget *central, const QWidget *within = nullptr)
{
    QStringList misfits;
    for (const QWidget *w : (within ? within : window)->findChildren<QWidget *>()) {
        if (!w->isVisible() || visibleArea(w, window).isEmpty() || covered(w, window, central))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            checkLabel(label, window, misfits);
            checkNeighbours(label, window, central, misfits);
        }
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(button, window, misfits);
        else if (auto *table = qobject_cast<const QTableWidget *>(w))
            checkTable(table, window, misfits);
        else if (auto *list = qobject_cast<const QListWidget *>(w))
            checkList(list, misfits);
    }
    return misfits;
}

// Whether an LCD number holds `text`: a small decimal point takes no digit of its own.
inline bool lcdHolds(const QLCDNumber *lcd, const QString &text)
{
    const int points = lcd->smallDecimalPoint() ? int(text.count(QLatin1Char('.'))) : 0;
    return int(text.size()) - points <= lcd->digitCount();
}

} // namespace textfit

#endif // TEXT_FIT_H
