// Kits of clubs and national teams: a style and four colours of the kit palette.
#pragma once

class TKit {
public:
    int m_Style = 0;
    int m_ShirtCol1 = 0;
    int m_ShirtCol2 = 0;
    int m_ShortsCol = 0;
    int m_SocksCol = 0;

    TKit() = default;
    TKit(int style, int shirtCol1, int shirtCol2, int shortsCol, int socksCol)
        : m_Style(style), m_ShirtCol1(shirtCol1), m_ShirtCol2(shirtCol2), m_ShortsCol(shortsCol), m_SocksCol(socksCol)
    {
    }
};
