#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int ListBox::chosenRow() const
{
    const QList<QListWidgetItem*> chosenItems = selectedItems();
    return chosenItems.isEmpty() ? -1 : row(chosenItems.constFirst());
}

// Only the left button chooses; the others leave the choice as it is.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) QListWidget::mousePressEvent(event);
}

// The release, not the press, chooses: dragging over the list moves the selection, and the item
// under the pointer when the button comes up is the one chosen.
void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && item && item->isSelected()) emit chosen();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = chosenRow();
    QListWidget::keyPressEvent(event);
    const int after = chosenRow();
    if (after >= 0 && after != before) emit chosen();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return command;
}
