#pragma once
// One named, typed parameter value of a project, a task or the settings. The value is
// held as text together with three further copies of that text (saved, initial and
// default) and a modified flag that only the value's owner sets. No value checks, clamps
// or converts its text: the limits that subclasses carry are data for the editors.

#include <QString>

class QDataStream;

class PropertyValue
{
public:
    // The type tags of the subclasses; the line editors choose their behaviour by them.
    enum Type {
        IntType = 1,
        IntSpinType = 2,
        FloatType = 3,
        EnumType = 4,
        TransformFunctionType = 5,
        DateTimeType = 6,
        StringType = 7,
        StringListType = 8,
    };

    PropertyValue(int id, const QString &value, const QString &name);
    PropertyValue(int id, const QString &value, const QString &defaultValue, const QString &name);
    virtual ~PropertyValue();

    // A plain PropertyValue ignores the four copy operations below; every subclass
    // gives them their effect.
    virtual void setModified(bool flag);
    virtual void setSavedValue(const QString &text);
    virtual void setValue(const QString &text);
    virtual void restoreInitial();
    virtual void restoreDefault();

    bool isModified() const { return modified; }
    void restoreSaved();
    void saveAsInitial() { initialValue = value; }

    int id;
    QString value;
    QString savedValue;
    QString initialValue;
    QString defaultValue;
    QString name;
    int type = 0;
    bool modified = false;

protected:
    // Lets a subclass whose parsed form must always agree with its text follow
    // restoreSaved, which copies the text alone.
    virtual void savedTextRestored() {}

private:
    PropertyValue(const PropertyValue &) = delete;
    PropertyValue &operator=(const PropertyValue &) = delete;
};

// Destroys the value a slot points to (through the virtual destructor) and nulls the slot.
// A function object, so that owners can apply it to every slot of their list of values.
struct DeleteValue {
    template <class Value>
    void operator()(Value *&slot) const
    {
        delete slot;
        slot = nullptr;
    }
};
inline constexpr DeleteValue deleteValue{};

// A project file is a sequence of (id, value text) pairs. Reading puts the id into
// `id` and the text into `initialValue`; nothing else of the value changes.
QDataStream &operator<<(QDataStream &stream, const PropertyValue &value);
QDataStream &operator>>(QDataStream &stream, PropertyValue &value);
