// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/streaming/description_reader.h"

#include "platform/ui/streaming/class_registry.h"
#include "platform/ui/streaming/notify_event.h"

#include <QFile>
#include <QMetaProperty>
#include <QStringList>

#include <string>
#include <vector>

namespace {

// A property naming another control, set once every control exists: a label
// may name a control created after it.
struct Reference {
    // The object that has the property itself: for a dotted name the one reached by the path, not
    // the control the description names.
    QObject* object;
    QMetaProperty property;
    QString target;
    // Kept for the message, since the target is looked up long after the line was read.
    int line;
};

[[noreturn]] void Fail(int line, const QString& what)
{
    throw EReadError("Line " + std::to_string(line) + ": " + what.toStdString());
}

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ClassOf(const QObject& object)
{
    return QString::fromLatin1(object.metaObject()->className());
}

// Only what a class marks as published can be set, not the properties that
// Qt's widgets bring along: Q_CLASSINFO("Published", "declared") publishes
// every property the class itself declares.
bool PublishesItsProperties(const QMetaObject& meta)
{
    // classInfoOffset skips inherited entries. Without it, a mark on a base class would also
    // publish what an unmarked subclass declares.
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        if (qstrcmp(info.name(), "Published") == 0 && qstrcmp(info.value(), "declared") == 0) {
            return true;
        }
    }
    return false;
}

QMetaProperty PublishedProperty(const QObject& object, const QString& name)
{
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0) {
        return {};
    }
    QMetaProperty property = meta->property(index);
    // The mark is looked for on the class that declares the property, which may be a base of the
    // object's class. An unmarked one gives the same invalid property as an unknown name, so
    // callers report both alike.
    return PublishesItsProperties(*property.enclosingMetaObject()) ? property : QMetaProperty();
}

QVariant EnumValue(const QMetaProperty& property, const DescriptionProperty& stored)
{
    const QMetaEnum enumerator = property.enumerator();
    const DescriptionValue& value = stored.value;
    bool ok = false;
    int result = 0;
    if (property.isFlagType() && value.kind == DescriptionValue::Kind::Set) {
        QStringList keys;
        for (const std::string& item : value.items) {
            keys << Text(item);
        }
        // keysToValue wants the names joined by a bar: [fsBold, fsItalic] becomes fsBold|fsItalic.
        // An empty set has no key to look up and means 0, so ok is granted separately on the next
        // line.
        result = keys.isEmpty() ? 0 : enumerator.keysToValue(keys.join(QLatin1Char('|')).toLatin1(), &ok);
        ok = ok || keys.isEmpty();
    } else if (!property.isFlagType() && value.kind == DescriptionValue::Kind::Identifier) {
        result = enumerator.keyToValue(value.text.c_str(), &ok);
    }
    if (!ok) {
        Fail(stored.line, QStringLiteral("invalid value for %1").arg(Text(stored.name)));
    }
    // The variant carries the property's own enum type, not int. It copies its bytes from result,
    // which relies on the enum being as wide as an int.
    return QVariant(property.metaType(), &result);
}

QVariant HandlerValue(QWidget& form, const DescriptionProperty& stored)
{
    if (stored.value.kind != DescriptionValue::Kind::Identifier) {
        Fail(stored.line, QStringLiteral("%1 takes the name of a method").arg(Text(stored.name)));
    }
    const QMetaObject* meta = form.metaObject();
    // Methods are found by their full signature: OnClick is looked up as OnClick(QObject*), so a
    // method of that name with other parameters does not match. Methods inherited by the form's
    // class are found too.
    const QByteArray signature = QByteArray::fromStdString(stored.value.text) + "(QObject*)";
    const int index = meta->indexOfMethod(signature.constData());
    if (index < 0) {
        Fail(stored.line, QStringLiteral("%1 has no published method %2")
                              .arg(ClassOf(form), Text(stored.value.text)));
    }
    // The receiver is held in a QPointer, so IsAssigned turns false once the form is destroyed.
    return QVariant::fromValue(TNotifyEvent{&form, meta->method(index)});
}

QVariant ValueFor(const QMetaProperty& property, const DescriptionProperty& stored, QWidget& form)
{
    using Kind = DescriptionValue::Kind;
    const DescriptionValue& value = stored.value;
    // Flag types count as enum types here as well; EnumValue tells the two apart.
    if (property.isEnumType()) {
        return EnumValue(property, stored);
    }
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<int>() && value.kind == Kind::Integer) {
        return value.integer;
    }
    if (type == QMetaType::fromType<QString>() && value.kind == Kind::String) {
        return Text(value.text);
    }
    if (type == QMetaType::fromType<TNotifyEvent>()) {
        return HandlerValue(form, stored);
    }
    // Kinds are not converted into one another: the quoted '203' for an int property ends here,
    // and so does a bare word for a QString.
    Fail(stored.line, QStringLiteral("invalid value for %1").arg(Text(stored.name)));
}

bool IsControlReference(const QMetaProperty& property)
{
    // Only the exact type QWidget* counts. A property that points to a more derived class is no
    // reference and ends in ValueFor as an invalid value.
    return property.metaType() == QMetaType::fromType<QWidget*>();
}

// "Font.Height" sets Height on the object that the Font property holds.
void SetProperty(QObject& target, const DescriptionProperty& stored, QWidget& form,
                 std::vector<Reference>& references)
{
    const QStringList path = Text(stored.name).split(QLatin1Char('.'));
    QObject* object = &target;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // Each step of the path has to be published by its class, not just the last: for
        // Font.Height both Font on the control and Height on the object it holds.
        const QMetaProperty property = PublishedProperty(*object, path[i]);
        if (!property.isValid()) {
            Fail(stored.line, QStringLiteral("%1 has no property %2").arg(ClassOf(target), Text(stored.name)));
        }
        if (i + 1 < path.size()) {
            // The loop goes on with the object held by this property. A null one, or a value that
            // is no QObject, cannot be followed and is reported as a missing property.
            object = property.read(object).value<QObject*>();
            if (!object) {
                Fail(stored.line, QStringLiteral("%1 has no property %2").arg(ClassOf(target), Text(stored.name)));
            }
        } else if (IsControlReference(property)) {
            if (stored.value.kind != DescriptionValue::Kind::Identifier) {
                Fail(stored.line, QStringLiteral("%1 takes the name of a control").arg(Text(stored.name)));
            }
            references.push_back({object, property, Text(stored.value.text), stored.line});
        } else if (!property.isWritable() || !property.write(object, ValueFor(property, stored, form))) {
            Fail(stored.line, QStringLiteral("%1 of %2 cannot be set").arg(Text(stored.name), ClassOf(target)));
        }
    }
}

// A published field is a property of the form's own class that holds a control.
bool IsField(const QMetaProperty& property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

void BindField(QWidget& form, QObject* control, int line)
{
    // The control's name picks the field: a control named Label1 goes into the form's property
    // Label1.
    const QMetaProperty field = PublishedProperty(form, control->objectName());
    if (!field.isValid() || !IsField(field)) {
        return;  // a control without a field of its own is allowed
    }
    // The variant below takes the pointer's bytes as the field's type without any cast, so this
    // check alone keeps a control of the wrong class out of the field.
    if (!control->metaObject()->inherits(field.metaType().metaObject())) {
        Fail(line, QStringLiteral("field %1 of %2 cannot hold a %3")
                       .arg(control->objectName(), ClassOf(form), ClassOf(*control)));
    }
    field.write(&form, QVariant(field.metaType(), &control));
}

void CheckEveryFieldBound(const QWidget& form, int line)
{
    const QMetaObject* meta = form.metaObject();
    // Starts at the properties the form's own class declares; fields of its base classes are not
    // checked.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        if (IsField(field) && !field.read(&form).value<QObject*>()) {
            Fail(line, QStringLiteral("no control for field %1 of %2")
                           .arg(QString::fromLatin1(field.name()), ClassOf(form)));
        }
    }
}

void ResolveReferences(const QWidget& surface, const std::vector<Reference>& references)
{
    for (const Reference& reference : references) {
        // AddControl creates the controls on this same surface and refuses a second one of the
        // same name, so at most one of them can match.
        auto* control = surface.findChild<QWidget*>(reference.target, Qt::FindDirectChildrenOnly);
        if (!control) {
            Fail(reference.line, QStringLiteral("no control named %1").arg(reference.target));
        }
        reference.property.write(reference.object, QVariant::fromValue(control));
    }
}

void AddControl(QWidget& form, QWidget& surface, const DescriptionObject& stored, std::vector<Reference>& references)
{
    const QString name = Text(stored.name);
    // Other QObject children of the surface count as well, not only widgets.
    if (surface.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        Fail(stored.line, QStringLiteral("a second control named %1").arg(name));
    }
    QWidget* control = CreateControl(Text(stored.className), &surface);
    if (!control) {
        Fail(stored.line, QStringLiteral("unknown class %1").arg(Text(stored.className)));
    }
    // The name has to be set before BindField, which finds the field by it, and before the next
    // AddControl looks for duplicates.
    control->setObjectName(name);
    // The parser accepts nested objects at any level up to its limit, but here only the form holds
    // controls, so the tree ends one level below the root.
    if (!stored.children.empty()) {
        Fail(stored.children.front().line,
             QStringLiteral("a %1 cannot hold controls").arg(Text(stored.className)));
    }
    for (const DescriptionProperty& property : stored.properties) {
        SetProperty(*control, property, form, references);
    }
    BindField(form, control, stored.line);
}

}  // namespace

// Fills the form in a fixed order: its own properties, then its controls, then the references
// between them, then the check for empty fields. The first error throws EReadError; what was set
// before it stays set, and Loaded is not called.
void ApplyDescription(TStreamedRoot& root, std::string_view description)
{
    const DescriptionObject stored = ParseDescription(description);
    QWidget& form = root.RootWidget();
    // The names must be equal: a description of a base class is refused.
    if (Text(stored.className) != ClassOf(form)) {
        Fail(stored.line, QStringLiteral("the description is of %1, not of %2")
                              .arg(Text(stored.className), ClassOf(form)));
    }
    form.setObjectName(Text(stored.name));
    std::vector<Reference> references;
    for (const DescriptionProperty& property : stored.properties) {
        SetProperty(form, property, form, references);
    }
    root.OwnPropertiesSet();
    // Asked for only after OwnPropertiesSet. This one surface is the parent of every control and
    // the place where references are looked up.
    QWidget& surface = *root.ClientSurface();
    for (const DescriptionObject& child : stored.children) {
        AddControl(form, surface, child, references);
    }
    // Needs all controls to exist, so it cannot move into the loop above.
    ResolveReferences(surface, references);
    CheckEveryFieldBound(form, stored.line);
    root.Loaded();
}

void ReadFormDescription(TStreamedRoot& root)
{
    // A path in Qt's resource system, built from the class name: TForm1 reads
    // :/forms/TForm1.layout.
    const QString path = QStringLiteral(":/forms/%1.layout").arg(ClassOf(root.RootWidget()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EReadError("No description is stored for " + ClassOf(root.RootWidget()).toStdString());
    }
    const QByteArray description = file.readAll();
    // The view points into the byte array, which lives until ApplyDescription has returned.
    ApplyDescription(root, std::string_view(description.constData(), static_cast<std::size_t>(description.size())));
}
