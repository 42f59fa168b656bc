#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>

namespace Tovrane {

/// The one list model. A controller rebuilds all its rows from the game's state as often as it likes; the
/// model works out by each row's "key" what came, went, moved or changed. So a delegate lives as long as its
/// row does, and a press or a drag on it survives every refill.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers own their lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Row = QVariantMap;
    using Rows = QList<Row>;

    /// `roles` names the values of a row besides "key".
    KeyedListModel(std::initializer_list<const char*> roles);

    /// Throws, changing nothing, unless every row has exactly the model's roles and a key of its own.
    void setRows(const Rows& rows);
    const Rows& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }

    /// -1 when no row has the key.
    Q_INVOKABLE int indexOf(const QVariant& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void validate(const Rows& rows) const;
    void removeRowsMissingFrom(const Rows& rows);
    void placeRow(int position, const Row& row);

    QStringList roles_;  ///< sorted, as the keys of a row are
    Rows rows_;
};

}  // namespace Tovrane
