#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace SQLite {
class Database;
}

namespace quibbix::devserver {

using Id = std::int64_t;

/// A row by column name. As JSON it is a record as the phone reads them: every value is text or null.
struct Row {
    std::map<std::string, std::optional<std::string>> columns;

    [[nodiscard]] bool has(const std::string& column) const { return columns.at(column).has_value(); }
    /// Null is the empty text.
    [[nodiscard]] std::string text(const std::string& column) const { return columns.at(column).value_or(""); }
    /// Null is 0.
    [[nodiscard]] std::int64_t number(const std::string& column) const;
};

void to_json(nlohmann::json& record, const Row& row);

/// SQL that was written in the source: outside input can only come in as a parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

class Database {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
    using Parameters = std::initializer_list<Value>;

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// An exception from `work` undoes all that it did.
    void transaction(const std::function<void()>& work);

    std::vector<Row> rows(Sql sql, Parameters parameters = {});
    std::optional<Row> row(Sql sql, Parameters parameters);
    /// The first column of every row.
    std::vector<std::int64_t> numbers(Sql sql, Parameters parameters);
    /// The first column of the first row; 0 if there is none.
    std::int64_t number(Sql sql, Parameters parameters);
    /// Returns how many rows it changed.
    int run(Sql sql, Parameters parameters);
    Id insert(Sql sql, Parameters parameters);

private:
    std::unique_ptr<SQLite::Database> sqlite_;
};

}  // namespace quibbix::devserver
