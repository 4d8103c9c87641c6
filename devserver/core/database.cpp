#include "devserver/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include "built_in.h"
#include "devserver/core/parsing.h"

namespace quibbix::devserver {
namespace {

SQLite::Statement prepare(const SQLite::Database& sqlite, Sql sql, Database::Parameters parameters) {
    SQLite::Statement statement(sqlite, sql.text);
    int index = 0;
    for (const Database::Value& value : parameters) {
        ++index;
        if (const auto* number = std::get_if<std::int64_t>(&value)) statement.bind(index, *number);
        if (const auto* text = std::get_if<std::string>(&value)) statement.bind(index, *text);
    }
    return statement;
}

}  // namespace

std::int64_t Row::number(const std::string& column) const {
    return parseNumber<std::int64_t>(text(column)).value_or(0);
}

void to_json(nlohmann::json& record, const Row& row) {
    for (const auto& [name, value] : row.columns) {
        record[name] = value ? nlohmann::json(*value) : nlohmann::json();
    }
}

Database::Database(const std::filesystem::path& file)
    : sqlite_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // Safe against a killed server; test data is not worth waiting for the disk to outlive a power cut.
    sqlite_->exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    transaction([this] { sqlite_->exec(schema); });
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    SQLite::Transaction transaction(*sqlite_);
    work();
    transaction.commit();
}

std::vector<Row> Database::rows(Sql sql, Parameters parameters) {
    SQLite::Statement statement = prepare(*sqlite_, sql, parameters);
    std::vector<Row> found;
    while (statement.executeStep()) {
        Row& next = found.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) {
            const SQLite::Column column = statement.getColumn(i);
            next.columns[column.getName()] = column.isNull() ? std::nullopt : std::optional(column.getString());
        }
    }
    return found;
}

std::optional<Row> Database::row(Sql sql, Parameters parameters) {
    std::vector<Row> found = rows(sql, parameters);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<std::int64_t> Database::numbers(Sql sql, Parameters parameters) {
    SQLite::Statement statement = prepare(*sqlite_, sql, parameters);
    std::vector<std::int64_t> found;
    while (statement.executeStep()) {
        found.push_back(statement.getColumn(0).getInt64());
    }
    return found;
}

std::int64_t Database::number(Sql sql, Parameters parameters) {
    const std::vector<std::int64_t> found = numbers(sql, parameters);
    return found.empty() ? 0 : found.front();
}

int Database::run(Sql sql, Parameters parameters) {
    return prepare(*sqlite_, sql, parameters).exec();
}

Id Database::insert(Sql sql, Parameters parameters) {
    run(sql, parameters);
    return sqlite_->getLastInsertRowid();
}

}  // namespace quibbix::devserver
