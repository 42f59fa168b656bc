/*
 * Turns a complete refill into single removals, moves, insertions and data changes that Qt's views
 * can follow. `setRows` validates the new rows, drops those whose key is gone, then settles each
 * position from front to back. Refilling A, B, C as C, A, D removes B, moves C to the front,
 * leaves A and inserts D; the count is 3 before and after, so `countChanged` stays silent.
 */
#include "widgets/keyed_list_model.hpp"

#include <algorithm>
#include <stdexcept>

namespace Tovrane {
namespace {

QVariant keyOf(const KeyedListModel::Row& row) {
    return row.value(QStringLiteral("key"));
}

/// Looks at `from` first: in a list that has not changed, that is where the key is.
int find(const KeyedListModel::Rows& rows, const QVariant& key, int from = 0) {
    const auto count = static_cast<int>(rows.size());
    for (int step = 0; step < count; ++step) {
        // Wraps round to try every row once: from 2 among 3 rows the order is 2, 0, 1. With no
        // rows the loop never divides by `count`.
        const int position = (from + step) % count;
        if (keyOf(rows[position]) == key) return position;
    }
    return -1;
}

}  // namespace

KeyedListModel::KeyedListModel(std::initializer_list<const char*> roles) : roles_{QStringLiteral("key")} {
    for (const char* role : roles) roles_.append(QString::fromLatin1(role));
    // `validate` compares this list with a map's keys, which come sorted. A role's number is
    // `Qt::UserRole` plus its index here.
    roles_.sort();
    roles_.removeDuplicates();
}

void KeyedListModel::setRows(const Rows& rows) {
    if (rows == rows_) return;
    validate(rows);

    const int countBefore = count();
    removeRowsMissingFrom(rows);
    for (int position = 0; position < rows.size(); ++position) placeRow(position, rows[position]);
    if (count() != countBefore) Q_EMIT countChanged();
}

void KeyedListModel::validate(const Rows& rows) const {
    for (int position = 0; position < rows.size(); ++position) {
        const Row& row = rows[position];
        if (!std::equal(row.keyBegin(), row.keyEnd(), roles_.begin(), roles_.end())) {
            throw std::invalid_argument("A list row has " + row.keys().join(", ").toStdString() +
                                        " instead of " + roles_.join(", ").toStdString());
        }
        // The search returns the first match, so a repeated key yields the earlier row's position.
        if (find(rows, keyOf(row)) != position) {
            throw std::invalid_argument("Two list rows have the key " + keyOf(row).toString().toStdString());
        }
    }
}

void KeyedListModel::removeRowsMissingFrom(const Rows& rows) {
    // Backwards, so that a removal shifts only rows already checked.
    for (int position = count() - 1; position >= 0; --position) {
        if (find(rows, keyOf(rows_.at(position)), position) >= 0) continue;
        beginRemoveRows({}, position, position);
        rows_.removeAt(position);
        endRemoveRows();
    }
}

void KeyedListModel::placeRow(int position, const Row& row) {
    // Earlier positions already hold their final rows, so a match lies here or further back, and
    // rows move only towards the front.
    const int oldPosition = find(rows_, keyOf(row), position);
    if (oldPosition < 0) {
        beginInsertRows({}, position, position);
        rows_.insert(position, row);
        endInsertRows();
        return;
    }
    if (oldPosition != position) {
        beginMoveRows({}, oldPosition, oldPosition, {}, position);
        rows_.move(oldPosition, position);
        endMoveRows();
    }

    QList<int> changedRoles;
    for (int role = 0; role < roles_.size(); ++role) {
        const QString& name = roles_.at(role);
        if (rows_.at(position).value(name) != row.value(name)) changedRoles.append(Qt::UserRole + role);
    }
    if (changedRoles.isEmpty()) return;
    // Stored before the signal, since views read the new values while handling it.
    rows_[position] = row;
    Q_EMIT dataChanged(index(position), index(position), changedRoles);
}

int KeyedListModel::indexOf(const QVariant& key) const {
    return find(rows_, key);
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    // A row or role out of range gives an invalid `QVariant`, because `value` falls back to a
    // default.
    return rows_.value(index.row()).value(roles_.value(role - Qt::UserRole));
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int role = 0; role < roles_.size(); ++role)
        names.insert(Qt::UserRole + role, roles_[role].toLatin1());
    return names;
}

}  // namespace Tovrane
