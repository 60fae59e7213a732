// Kits: the style and colours of a team's home, away, third or goalkeeper kit, and the pictures painted
// from them: the kit texture the 3D players wear and the shield of a club without a picture of its own.
#pragma once

enum {
    CKIT_HOME = 0,
    CKIT_AWAY = 1,
    CKIT_THIRD = 2,
    CKIT_KEEPER = 3,
};

// Width and height of a club shield picture.
enum { CSHIELD_WIDTH = 60, CSHIELD_HEIGHT = 80 };

// The colour a boot or another marked area of the skin wears for a kit palette colour: the five that would
// clash with the body (3, 6, 12, 15 and 20) become 0, 1, 2, 5 and 9; every other colour stays.
int BootColourSubstitute(int colour);

class TKit {
public:
    int m_Style = 0;  // the kit and shield templates of this number
    int m_ShirtCol1 = 0;  // colours are indexes 0..30 of the kit palette
    int m_ShirtCol2 = 0;
    int m_ShortsCol = 0;
    int m_SocksCol = 0;

    TKit() = default;
    TKit(int style, int shirtCol1, int shirtCol2, int shortsCol, int socksCol)
        : m_Style(style), m_ShirtCol1(shirtCol1), m_ShirtCol2(shirtCol2), m_ShortsCol(shortsCol), m_SocksCol(socksCol)
    {
    }

    // The kit of the club row: kind 1 away, 2 third, 3 goalkeeper, anything else home. Zeros for a club with
    // no row.
    static TKit CreateById(int clubId, int kind);

    // Paints the kit over one of the five skins from the templates of the program folder and saves
    // Images/Temp/tempkit<side>_<kit number>.png in the user folder. Always 0.
    int CreateKit(int side, int kitNumber) const;
    // Between these two (a match set up in a window), the kit files CreateKit paints are encoded on worker
    // threads while the next kits are painted; FinishKitFiles writes them all, in the order they were painted.
    static void BeginKitFiles();
    static void FinishKitFiles();
    // Paints the club's shield with its shine and saves Images/Clubs/ClubIm<id>.png (60 by 80) in the user
    // folder; works without a window. Shirt colours or shorts that would not show against each other are
    // replaced from the club's other kits first. Always 0.
    int CreateClubShield(int clubId);
    // 1 for this very kit or one of the same style and colours, else 0.
    int Equals(const TKit& other) const;
    // The shirt clash rule of a skill challenge: a plain shirt of one colour that neither of the other kit's
    // shirt colours is. Nothing changes against this very kit. Always 0.
    int ForceShirtCheck(const TKit& other);
};
