#pragma once

#include "engine/builder/parse_html.h"
#include "engine/model/document.h"

#include <QByteArray>

#include <initializer_list>
#include <optional>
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

/// Writes `input` to the file `name` in a folder that lasts as long as the run, and gives its path.
QString writtenFile(const QString& name, const QByteArray& input);

/// Takes a number from the front of `input`; 0 when it is empty.
int take(QByteArrayView& input);
/// Takes a number of two bytes, the high one first.
int takeTwo(QByteArrayView& input);

/// Builds `input` into `document` and lays it out at each of `widths` in turn. Gives its height at
/// the last one; none when the builder refuses the page, as it may.
std::optional<int> layOutPage(engine::TSectionList& document, engine::PageInfo& info,
                              const QByteArray& input, std::initializer_list<int> widths);

// The targets kept in files of their own.
void restoreScrambledPage(const QByteArray& input);
void searchText(const QByteArray& input);
void paintPageInStrips(const QByteArray& input);
void searchScrambledPage(const QByteArray& input);
void repairWave(const QByteArray& input);
void readBodyTags(const QByteArray& input);
void readAttributeValue(const QByteArray& input);

} // namespace fuzz
