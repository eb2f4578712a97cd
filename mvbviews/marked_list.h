#ifndef MARKED_LIST_H
#define MARKED_LIST_H

class QTableWidget;

// A long list of a list page: a table whose current row is marked by a solid background
// on cells that are otherwise black, moved by the page's four arrow buttons, its scroll
// bar, a click on a cell and the touch strip beside it. The current row and the row count
// live in the page's globals (Table_updown_*, Total_Table_Row_*), reached through the
// accessors below. GUI thread only.
//
// While the program moves the current row itself it sets updown_check, so that the
// list's scroll-bar and cell-click slots leave the row alone.
class MarkedList
{
public:
    enum class Scroll { ToTop, ToBottom, ToRow };

    // Sets updown_check for its lifetime: the list moves under the program's own hand.
    class OwnMove
    {
    public:
        OwnMove();
        ~OwnMove();
        OwnMove(const OwnMove &) = delete;
        OwnMove &operator=(const OwnMove &) = delete;
    };

    struct Binding {
        QTableWidget *table;
        int (*currentRow)();
        void (*setCurrentRow)(int row);
        int (*rowCount)();
        int markedColumns;   // cells 0 .. markedColumns - 1 of a row carry the mark
    };

    explicit MarkedList(const Binding &binding) : m_binding(binding) {}

    // Arrow buttons: the row `row` (bounded to the list), the list scrolled as asked, the
    // mark moved. False, and nothing changed, while the list has no row.
    bool moveTo(int row, Scroll scroll) const;
    bool top() const { return moveTo(0, Scroll::ToTop); }
    bool bottom() const { return moveTo(rowCount() - 1, Scroll::ToBottom); }
    bool step(int rows) const { return moveTo(currentRow() + rows, Scroll::ToRow); }

    // The list's own scroll-bar and cell-click slots: the row they name becomes the
    // current row, unless the program is moving the row itself or the list has no row.
    bool follow(int row) const;

    // Every row's marked cells black again, then the current row's marked.
    void resetColours() const;
    void mark() const;

    int currentRow() const { return m_binding.currentRow(); }
    int rowCount() const;

private:
    QTableWidget *table() const { return m_binding.table; }

    Binding m_binding;
};

#endif // MARKED_LIST_H
