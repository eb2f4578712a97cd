#ifndef STORE_VALUES_H
#define STORE_VALUES_H

// The store's globals by name, for tests that read or set them from tables of cases.
// A row holds the global's address and a reader or writer made once per type of value,
// so that a table of the hundreds of raw and display signals compiles as data instead
// of as one function per signal.

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <type_traits>

template<typename T>
double doubleAt(const void *value)
{
    return static_cast<double>(*static_cast<const T *>(value));
}

template<typename T>
QVariant variantAt(const void *value)
{
    return QVariant::fromValue(*static_cast<const T *>(value));
}

template<typename T>
void setFromVariant(void *value, const QVariant &to)
{
    *static_cast<T *>(value) = static_cast<T>(to.toDouble());
}

// A global read as double, such as a raw signal.
struct NumberValue {
    const void *value = nullptr;
    double (*read)(const void *) = nullptr;
    double get() const { return read(value); }
};

// A global read as int, double or text, such as a display value.
struct VariantValue {
    const void *value = nullptr;
    QVariant (*read)(const void *) = nullptr;
    QVariant get() const { return read(value); }
};

// A global set from a number.
struct SettableValue {
    void *value = nullptr;
    void (*write)(void *, const QVariant &) = nullptr;
    void set(const QVariant &to) const { write(value, to); }
};

// A row of a table of globals: a constant table of them needs no code to build.
template<typename Value>
struct Named {
    const char *name;
    Value value;
};

template<typename Value, std::size_t N>
QHash<QString, Value> byName(const Named<Value> (&rows)[N])
{
    QHash<QString, Value> table;
    for (const Named<Value> &row : rows)
        table.insert(QString::fromLatin1(row.name), row.value);
    return table;
}

#define DDU_NUMBER_VALUE(global) NumberValue{&(global), &doubleAt<std::decay_t<decltype(global)>>}
#define DDU_VARIANT_VALUE(global) VariantValue{&(global), &variantAt<std::decay_t<decltype(global)>>}
#define DDU_SETTABLE_VALUE(global) \
    SettableValue{&(global), &setFromVariant<std::decay_t<decltype(global)>>}

#endif // STORE_VALUES_H
