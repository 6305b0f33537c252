#pragma once

#include <cstdint>

namespace engine {

/// The engine's whole vocabulary: tags, attribute kinds and token kinds.
// clang-format off
enum class HtmlSymbol : std::uint8_t {
    // Tags with an end tag. `H` stands for all headings; `TextAreaEnd` also closes the content
    // that `NextTextAreaToken` reads.
    Html, HtmlEnd, Title, TitleEnd, Body, BodyEnd, Head, HeadEnd, B, BEnd, I, IEnd, H, HEnd, Em,
    EmEnd, Strong, StrongEnd, U, UEnd, Cite, CiteEnd, Var, VarEnd, Tt, TtEnd, Code, CodeEnd, Kbd,
    KbdEnd, Samp, SampEnd, Ol, OlEnd, Ul, UlEnd, Dir, DirEnd, Menu, MenuEnd, Dl, DlEnd, A, AEnd,
    Address, AddressEnd, BlockQuote, BlockQuoteEnd, Pre, PreEnd, Center, CenterEnd, Table, TableEnd,
    Td, TdEnd, Th, ThEnd, Caption, CaptionEnd, Form, FormEnd, TextArea, TextAreaEnd, Select,
    SelectEnd, Option, OptionEnd, Font, FontEnd, Sub, SubEnd, Sup, SupEnd, Big, BigEnd, Small,
    SmallEnd, P, PEnd,

    // Tags without one. `Selected` is an attribute kind too.
    Li, Br, Hr, Dd, Dt, Img, Base, Tr, Button, Input, Selected, BaseFont,

    // Attribute kinds.
    Href, Name, Src, Alt, Align, Text, BgColor, Link, Background, ColSpan, RowSpan, Border,
    CellPadding, CellSpacing, VAlign, Width, Start, Value, Type, CheckBox, Radio, Method, Action,
    Checked, Size, MaxLength, Cols, Rows, Multiple, Face, Color, Transp, Clear, IsMap, unknown,

    // Token kinds.
    UnknownTag, SingleChar, Eof, EndOfLine,
    TextToken = Text,
};
// clang-format on

} // namespace engine
