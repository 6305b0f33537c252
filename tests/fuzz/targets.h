#pragma once

#include "engine/builder/parse_html.h"
#include "engine/model/document.h"

#include <QByteArray>

#include <span>

// What is done with hostile input, by the fuzzer and by the test that replays the kept cases. A
// target returns for every input; it throws `std::logic_error` when a reader breaks a promise.
namespace fuzz {

struct Target {
    /// Also the name of its folder of cases.
    const char* name;
    void (*run)(const QByteArray& input);
};

std::span<const Target> targets();

void require(bool kept, const char* promise);

/// Builds `input` into `document`; false when the builder refuses it, as it may.
bool buildPage(engine::TSectionList& document, engine::PageInfo& info, const QByteArray& input);

// The targets kept in files of their own.
void restoreScrambledPage(const QByteArray& input);
void searchText(const QByteArray& input);
void paintPageInStrips(const QByteArray& input);

} // namespace fuzz
