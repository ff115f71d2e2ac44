/*
 * Converts between JSON text and a tree of Nodes. ReadJson parses the text and hands its root to
 * NodeOf; JsonText builds Qt values with JsonOf and prints them. Both converters call themselves
 * for nested items and fields, so the tree keeps the nesting of the text.
 */
#include "platform/lesson_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace platform {

namespace {

using lesson_file::Node;
using lesson_file::NodeFields;
using lesson_file::NodeList;

Node NodeOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return {value.toBool()};
    // Numbers arrive as double, so 3 and 3.0 in a file give the same Node.
    case QJsonValue::Double:
        return {value.toDouble()};
    case QJsonValue::String:
        return {value.toString().toStdString()};
    case QJsonValue::Array: {
        NodeList list;
        for (const QJsonValue& item : value.toArray())
            list.push_back(NodeOf(item));
        return {std::move(list)};
    }
    case QJsonValue::Object: {
        NodeFields fields;
        const QJsonObject object = value.toObject();
        // QJsonObject keeps its keys sorted, so the fields come out by name and not in the order
        // of the file.
        for (auto field = object.begin(); field != object.end(); ++field)
            fields.emplace_back(field.key().toStdString(), NodeOf(field.value()));
        return {std::move(fields)};
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// Tries the kinds a Node may hold one after another; a value that is none of them is written as
// null.
QJsonValue JsonOf(const Node& node)
{
    if (const auto* flag = std::get_if<bool>(&node.value))
        return *flag;
    if (const auto* number = std::get_if<double>(&node.value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&node.value))
        return QString::fromStdString(*text);
    if (const auto* list = std::get_if<NodeList>(&node.value)) {
        QJsonArray array;
        for (const Node& item : *list)
            array.append(JsonOf(item));
        return array;
    }
    if (const auto* fields = std::get_if<NodeFields>(&node.value)) {
        QJsonObject object;
        // A repeated name replaces the earlier value, so the last of the duplicates is the one
        // written.
        for (const auto& [name, field] : *fields)
            object.insert(QString::fromStdString(name), JsonOf(field));
        return object;
    }
    return QJsonValue::Null;
}

} // namespace

JsonReading ReadJson(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, error.errorString().toStdString() + " at byte " + std::to_string(error.offset)};
    if (document.isArray())
        return {NodeOf(document.array()), {}};
    return {NodeOf(document.object()), {}};
}

std::string JsonText(const lesson_file::Node& document)
{
    const QJsonValue value = JsonOf(document);
    // The root of a QJsonDocument is an array or an object. A Node of another kind, such as a bare
    // number, makes toObject give an empty object, and that is what gets written.
    const QJsonDocument json = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return json.toJson(QJsonDocument::Indented).toStdString();
}

} // namespace platform
