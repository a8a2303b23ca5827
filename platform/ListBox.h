#pragma once
#include <QListWidget>

// A list box whose click event is the pupil's choice of an item: a click with the left button
// on an item, also on the one already chosen, or a key that chooses another item. A selection
// the program makes, or the list taking the focus, raises nothing. Once an item is chosen the
// choice can move but not be taken away: Ctrl with a click or with Space keeps it.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // The row of the chosen item, or -1 while none is chosen.
    int chosenRow() const;

signals:
    void chosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};
