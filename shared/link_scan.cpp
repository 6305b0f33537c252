#include "shared/link_scan.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/markup/markup_reader.h"

#include <algorithm>
#include <array>
#include <optional>

namespace shared {
namespace {

/// What the engine's builder does with a tag, as far as it decides which files a page needs.
enum class Role {
    other,
    /// Can close a text block, or open one of its own.
    block,
    /// Also surely leaves a block in the cell that holds it.
    fillingBlock,
    picture,
    body,
    link,
    backgroundSound,
    table,
    cell,
    caption,
    row,
    tableEnd,
    list,
    pre,
    select,
    textArea,
};

struct TagRole {
    std::string_view name;
    Role start;
    Role end = Role::other;
};

// A name that is not here may be any other tag, or one that the engine does not know.
constexpr std::array tagRoles{
    TagRole{"IMG", Role::picture},
    TagRole{"BODY", Role::body},
    TagRole{"A", Role::link},
    TagRole{"BGSOUND", Role::backgroundSound},
    TagRole{"TABLE", Role::table, Role::tableEnd},
    TagRole{"TD", Role::cell, Role::row},
    TagRole{"TH", Role::cell, Role::row},
    TagRole{"CAPTION", Role::caption, Role::row},
    TagRole{"TR", Role::row},
    TagRole{"OL", Role::list, Role::list},
    TagRole{"UL", Role::list, Role::list},
    TagRole{"DIR", Role::list, Role::list},
    TagRole{"MENU", Role::list, Role::list},
    TagRole{"DL", Role::list, Role::list},
    TagRole{"BLOCKQUOTE", Role::list, Role::list},
    TagRole{"PRE", Role::pre, Role::pre},
    TagRole{"SELECT", Role::select},
    TagRole{"TEXTAREA", Role::textArea},
    TagRole{"P", Role::fillingBlock, Role::fillingBlock},
    TagRole{"HR", Role::fillingBlock},
    TagRole{"BR", Role::block},
    TagRole{"H", Role::block, Role::block},
    TagRole{"CENTER", Role::block, Role::block},
    TagRole{"ADDRESS", Role::block, Role::block},
    TagRole{"LI", Role::block},
    TagRole{"DT", Role::block},
    TagRole{"DD", Role::block},
};

constexpr std::size_t longestName = std::ranges::max(tagRoles, {}, [](const TagRole& role) {
                                        return role.name.size();
                                    }).name.size();

/// The value of the last attribute `wanted` of the tag, whose name has been read; moves behind
/// the tag.
std::optional<QString> takeAttribute(MarkupReader& reader, std::string_view wanted)
{
    std::optional<std::string> found;
    while (reader.atAttribute()) {
        ScannedAttribute attribute;
        reader.scanAttribute(attribute);
        if (attribute.name == wanted)
            found = std::move(attribute.text);
    }
    reader.skipRestOfTag();
    if (!found)
        return std::nullopt;
    return platform::decodeText(*found);
}

LinkedFile embeddedFile(const QString& name, FileUse use)
{
    return {name, !name.startsWith(u'#') && !platform::extensionPart(name).isEmpty(), use};
}

/// Follows the page from tag to tag as the engine's builder does, into tables, cells, lists,
/// preformatted text and form controls, and collects the files.
class PageWalk {
public:
    explicit PageWalk(std::string_view page) : m_reader(page) {}

    std::vector<LinkedFile> files() &&
    {
        while (readTag())
            take(m_tag.role, m_tag.isEnd, m_tag.textBefore);
        std::vector<LinkedFile> found;
        for (std::optional<LinkedFile>& file : m_files) {
            if (file && !file->name.isEmpty())
                found.push_back(std::move(*file));
        }
        return found;
    }

private:
    /// A text block's content: the page's, a cell's or a caption's, or text between the cells of
    /// a table, which goes before the table. Made as `Content{}`: within the enclosing class,
    /// clang does not take it as constructible without arguments.
    struct Content {
        int lists = 0;
        bool inPre = false;
        /// Whether the cell that it fills surely holds no block yet, or surely one.
        bool surelyEmpty = false;
        bool surelyFilled = false;
        /// The pictures of its open text block while the cell is surely empty, which a BODY
        /// throws away.
        std::vector<std::size_t> openPictures{};
    };
    /// An open table: either between its cells, or in the content on top of it.
    struct Table {
        std::optional<Content> content{};
    };

    void take(Role role, bool isEnd, bool textBefore)
    {
        if (m_flat) {
            takeAnywhere(role);
            return;
        }
        if (!m_tables.empty() && !m_tables.back().content) {
            if (!textBefore) {
                takeBetweenCells(role);
                return;
            }
            // Text between the cells is built before the table, up to the next cell.
            m_tables.back().content.emplace(Content{});
        }
        if (endsCell(role) && !m_tables.empty()) {
            m_tables.back().content.reset();
            takeBetweenCells(role);
            return;
        }
        takeInContent(content(), role, isEnd);
    }

    static bool endsCell(Role role)
    {
        return role == Role::cell || role == Role::caption || role == Role::row ||
               role == Role::tableEnd;
    }

    Content& content() { return m_tables.empty() ? m_page : *m_tables.back().content; }

    int nesting() const
    {
        int depth = m_page.lists;
        for (const Table& table : m_tables)
            depth += 1 + (table.content ? table.content->lists : 0);
        return depth;
    }

    void takeBetweenCells(Role role)
    {
        Table& table = m_tables.back();
        if (role == Role::cell)
            table.content.emplace(Content{}).surelyEmpty = true;
        else if (role == Role::caption)
            // The caption's cell may have been filled by one before.
            table.content.emplace(Content{});
        else if (role == Role::tableEnd)
            m_tables.pop_back();
        passOver(role);
    }

    void takeInContent(Content& content, Role role, bool isEnd)
    {
        if (content.inPre) {
            if (role == Role::pre && isEnd) {
                content.inPre = false;
                passOver(role);
            } else if (role == Role::picture || role == Role::select || role == Role::textArea) {
                takeFileOrControl(content, role);
            } else {
                takeFile(role);
            }
            return;
        }
        if ((role == Role::table || (role == Role::list && !isEnd)) && nesting() >= maxNesting) {
            m_flat = true;
            takeAnywhere(role);
            return;
        }
        const bool opensBlock = role == Role::block || role == Role::fillingBlock ||
                                role == Role::table || role == Role::list || role == Role::pre;
        if (opensBlock) {
            content.surelyEmpty = false;
            content.openPictures.clear();
        }
        if (role == Role::fillingBlock || role == Role::table || (role == Role::pre && !isEnd))
            content.surelyFilled = true;

        if (role == Role::table) {
            m_reader.skipRestOfTag();
            m_tables.emplace_back();
        } else if (role == Role::list) {
            content.lists = isEnd ? std::max(content.lists - 1, 0) : content.lists + 1;
            m_reader.skipRestOfTag();
        } else if (role == Role::pre) {
            content.inPre = !isEnd;
            m_reader.skipRestOfTag();
        } else if (role == Role::body) {
            takeBody(content);
        } else {
            takeFileOrControl(content, role);
        }
    }

    /// A BODY in a list or after the first block of its cell is passed over. One that comes
    /// first throws away the text block that is open, with its pictures, and its background
    /// replaces those of the BODY tags before it.
    void takeBody(Content& content)
    {
        if (content.lists > 0 || content.surelyFilled) {
            m_reader.skipRestOfTag();
            return;
        }
        const std::optional<QString> background = takeAttribute(m_reader, "BACKGROUND");
        if (content.surelyEmpty) {
            for (const std::size_t picture : std::exchange(content.openPictures, {}))
                m_files[picture].reset();
            if (background) {
                for (const std::size_t earlier : std::exchange(m_backgrounds, {}))
                    m_files[earlier].reset();
            }
        }
        if (background) {
            m_backgrounds.push_back(m_files.size());
            add(embeddedFile(*background, FileUse::background));
        }
    }

    void takeFileOrControl(Content& content, Role role)
    {
        if (role == Role::select) {
            // Up to its end every tag is an option or passed over.
            m_reader.skipRestOfTag();
            skipTo(Role::select);
        } else if (role == Role::textArea) {
            m_reader.skipRestOfTag();
            m_reader.skipTextArea();
        } else {
            const std::size_t next = m_files.size();
            takeFile(role);
            // A picture without a source names no file.
            if (role == Role::picture && content.surelyEmpty && m_files.size() > next)
                content.openPictures.push_back(next);
        }
    }

    /// Past the limit of nesting the scan no longer knows which tags the engine takes, so it
    /// takes every file that a tag names.
    void takeAnywhere(Role role)
    {
        if (role != Role::body) {
            takeFile(role);
        } else if (const std::optional<QString> background =
                       takeAttribute(m_reader, "BACKGROUND")) {
            add(embeddedFile(*background, FileUse::background));
        }
    }

    /// Takes what a picture or a link names, and passes over any other tag.
    void takeFile(Role role)
    {
        if (role == Role::picture)
            takePicture();
        else if (role == Role::link)
            takeLink();
        else
            passOver(role);
    }

    void takePicture()
    {
        if (const std::optional<QString> source = takeAttribute(m_reader, "SRC"))
            add(embeddedFile(*source, FileUse::picture));
    }

    void takeLink()
    {
        if (const std::optional<QString> target = takeAttribute(m_reader, "HREF")) {
            const LinkTarget link = linkedFile(*target);
            add({link.file, true, FileUse::link, link.kind});
        }
    }

    /// The engine shows no BGSOUND, but the editor writes it and a distribution takes its file.
    void takeBackgroundSound()
    {
        if (const std::optional<QString> source = takeAttribute(m_reader, "SRC"))
            add(embeddedFile(backgroundSoundFile(*source), FileUse::backgroundSound));
    }

    /// A BGSOUND is taken wherever it stands as a tag.
    void passOver(Role role)
    {
        if (role == Role::backgroundSound)
            takeBackgroundSound();
        else
            m_reader.skipRestOfTag();
    }

    /// Moves behind the next end tag of the element whose start tag has that role.
    void skipTo(Role role)
    {
        for (bool found = false; !found && readTag();) {
            found = m_tag.isEnd && m_tag.nameRole == role;
            passOver(m_tag.role);
        }
    }

    /// Reads up to the next tag and its name; false at the end.
    bool readTag()
    {
        m_tag.textBefore = m_reader.skipToTag();
        if (m_reader.Ch() == MarkupReader::endOfInput)
            return false;
        std::array<char, longestName + 1> buffer{};
        const TagStart start = m_reader.scanTagStart(buffer);
        const auto* known = std::ranges::find(
            tagRoles, std::string_view(buffer.data(), start.nameLength), &TagRole::name);
        m_tag.isEnd = start.isEnd;
        m_tag.nameRole = known == tagRoles.end() ? Role::other : known->start;
        m_tag.role = known == tagRoles.end() || !start.isEnd ? m_tag.nameRole : known->end;
        return true;
    }

    void add(LinkedFile file) { m_files.emplace_back(std::move(file)); }

    MarkupReader m_reader;
    /// The one that `readTag` read last.
    struct {
        Role role = Role::other;
        /// That of its start tag.
        Role nameRole = Role::other;
        bool isEnd = false;
        bool textBefore = false;
    } m_tag;
    Content m_page{.surelyEmpty = true};
    std::vector<Table> m_tables;
    bool m_flat = false;
    /// Nulls stand for files that a later tag showed to be none.
    std::vector<std::optional<LinkedFile>> m_files;
    std::vector<std::size_t> m_backgrounds;
};

} // namespace

std::vector<LinkedFile> findLinkedFiles(QByteArrayView page)
{
    return PageWalk({page.data(), static_cast<std::size_t>(page.size())}).files();
}

} // namespace shared
