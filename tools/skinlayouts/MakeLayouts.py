#!/usr/bin/env python3
"""Writes the skin's panel and screen layouts (game/Skin/Panels, game/Skin/Screens) from the tables below.

    tools/skinlayouts/MakeLayouts.py <game folder> [file for the list of text keys]

The layouts are committed; run this again after changing a table. It reports a gadget outside its panel, two
gadgets (or a gadget and one the wiring makes in code) on the same place, and two panels of a screen that overlap. Positions are for the 800 by 600 design
area: the title bar on top (y 5 to 55), the menu row and date at the bottom (y 548 to 595), the screen's own
panels between them. Texts are language keys; the English file holds a text for each.
"""
import os
import sys
from xml.sax.saxutils import quoteattr

ROW = 24      # height of one form row
H = 20        # height of a button, combo box or label in a row


def attrs(d):
    return ''.join(f' {k}={quoteattr(str(v))}' for k, v in d.items() if v is not None and v != '')


class G:
    def __init__(self, kind, name, x, y, w=None, h=None, children=(), **extra):
        self.kind, self.name, self.x, self.y, self.w, self.h = kind, name, x, y, w, h
        self.children = list(children)
        self.extra = extra

    def xml(self, indent):
        a = {'name': self.name, 'x': self.x, 'y': self.y, 'w': self.w, 'h': self.h}
        a.update(self.extra)
        pad = '  ' * indent
        if not self.children:
            return f'{pad}<{self.kind}{attrs(a)}/>\n'
        inner = ''.join(c.xml(indent + 1) for c in self.children)
        return f'{pad}<{self.kind}{attrs(a)}>\n{inner}{pad}</{self.kind}>\n'


def lbl(name, x, y, w, h=H, text=None, **k): return G('label', name, x, y, w, h, text=text, **{'yalign': 1, **k})
def cap(text, x, y, w, h=H, **k): return G('label', None, x, y, w, h, text=text, **{'yalign': 1, **k})
def title(text, w, name=None): return G('label', name, 8, 4, w - 16, 20, text=text, yalign=1, font='Heading')
def btn(name, x, y, w, h=H + 2, text=None, **k): return G('button', name, x, y, w, h, text=text, **k)
def cmb(name, x, y, w, h=H, mh=160, **k): return G('combobox', name, x, y, w, h, mh=mh, **k)
def txt(name, x, y, w, h=H + 2, **k): return G('textfield', name, x, y, w, h, **k)
def prg(name, x, y, w, h=16, text=None, **k): return G('progressbar', name, x, y, w, h, text=text, value=0, **k)
def sld(name, x, y, length, start=0, end=100, inc=1): return G('slider', name, x, y, align=1, length=length, start=start, end=end, inc=inc)
def chk(name, x, y, text, **k): return G('checkbox', name, x, y, text=text, **k)


def tbl(name, x, y, h, cols, ih=18, **k):
    """cols: (heading key, width) pairs; the first is the table's own column."""
    first, rest = cols[0], cols[1:]
    return G('table', name, x, y, first[1], h, heading=first[0], ih=ih,
             children=[G('tablecolumn', None, None, None, w, None, heading=hd) for hd, w in rest], **k)


def panel(name, x, y, w, h, *children, **k): return G('panel', name, x, y, w, h, children=children, **k)


def bars(names_texts, x, y, w, step=20):
    return [prg(n, x, y + i * step, w, 16, t) for i, (n, t) in enumerate(names_texts)]


def form(rows, x, y, lw, gw, step=ROW):
    """rows: (caption key or label gadget name, gadget factory taking x, y, w)."""
    out = []
    for i, (caption, make) in enumerate(rows):
        yy = y + i * step
        if caption is not None:
            if isinstance(caption, tuple):
                out.append(lbl(caption[0], x, yy, lw, text=caption[1]))
            else:
                out.append(cap(caption, x, yy, lw))
        out.append(make(x + lw + 5, yy, gw))
    return out


STEPS = ['<<', '<', '-', '>', '>>']

# Bands of the career screens.
TOP = (10, 5, 780, 50)
NAV = (10, 548, 670, 47)
BODY_Y = 60

P = []

# The menu bar: menu row (buttons made in code), title bar, date.
P.append(panel('navpanel', *NAV))
P.append(panel('titlepanel', *TOP,
               lbl('lbl_title', 116, 3, 300, 20, font='Heading'),
               prg('prg_title', 420, 6, 185, 14),
               # The player and the action chooser share the fourth place: a screen shows one of them.
               *[cmb(n, 116 + min(i, 3) * 122, 26, 118, 20, mh=240, mw=200) for i, n in
                 enumerate(['cmb_nation', 'cmb_division', 'cmb_club', 'cmb_player', 'cmb_action'])]))
P.append(panel('datepanel', 690, 548, 100, 47,
               lbl('day', 5, 4, 90, 18, xalign=1), lbl('date', 5, 24, 90, 18, xalign=1)))
# The bar holds the longest caption the work gives it: a competition's name after "Creating fixtures: ".
P.append(panel('loadingpanel', 50, 500, 700, 40, prg('prg_progress', 10, 10, 680, 20)))
P.append(panel('globestadium', 272, 130, 255, 280,
               lbl('lbl_stadiumname', 9, 6, 196, 18, font='Heading'),
               lbl('lbl_capacity', 9, 28, 196, 18), lbl('lbl_clubname', 9, 50, 196, 18),
               lbl('lbl_clubnat', 9, 72, 196, 18)))

# Home screen.
P.append(panel('personprofile', 10, BODY_Y, 255, 230,
               lbl('lbl_name', 8, 4, 200, 20, font='Heading'),
               lbl('lbl_class', 80, 30, 130, 18), lbl('lbl_age', 80, 48, 130, 18),
               lbl('lbl_detail0', 80, 66, 130, 18), lbl('lbl_detail1', 80, 84, 130, 18),
               lbl('lbl_detail2', 9, 116, 237, 18), lbl('lbl_detail3', 9, 134, 237, 18),
               # Flair and Brains stand where the screens put them, Ego beside Flair.
               prg('prg_flamboyance', 10, 157, 110, 16, 'Flair'), prg('prg_ego', 130, 156, 110, 16, 'Ego'),
               prg('prg_intelligence', 10, 190, 110, 16, 'Brains')))
P.append(panel('clubprofile', 275, BODY_Y, 515, 230,
               lbl('lbl_clubname', 8, 4, 250, 20, font='Heading'),
               # Division, the next fixture's caption and its line above the stadium and fixture buttons.
               lbl('lbl_divname', 80, 26, 165, 18, font='Small'), lbl('lbl_lastopp', 80, 44, 165, 18),
               lbl('lbl_nextopp', 80, 62, 165, 18),
               tbl('table_league', 9, 118, 76, [('Pos', 30), ('Club', 110), ('P', 26), ('GD', 30), ('Pts', 30)],
                   ih=16),
               lbl('lbl_managername', 345, 4, 165, 20, font='Heading'),
               lbl('lbl_class', 345, 30, 165, 18), lbl('lbl_age', 345, 48, 165, 18),
               lbl('lbl_detail0', 345, 66, 165, 18), lbl('lbl_detail1', 345, 84, 165, 18),
               lbl('lbl_detail2', 275, 116, 235, 18), lbl('lbl_detail3', 275, 134, 235, 18),
               prg('prg_flamboyance', 270, 157, 110, 16, 'Flair'), prg('prg_ego', 390, 156, 110, 16, 'Ego'),
               prg('prg_intelligence', 270, 190, 110, 16, 'Brains')))
# The news below the two profiles, which the home screen makes 230 high.
P.append(panel('homenews', 10, 310, 515, 215,
               tbl('tbl_news', 5, 5, 180, [('Date', 80), ('News', 420)]),
               btn('btn_news_all', 5, 190, 60, 20, 'All'), btn('btn_news_personal', 70, 190, 80, 20, 'Personal'),
               btn('btn_news_transfers', 155, 190, 80, 20, 'Transfers'),
               btn('btn_news_stable', 240, 190, 70, 20, 'Stable'),
               btn('btn_news_abilities', 315, 190, 80, 20, 'Abilities')))
P.append(panel('homenews2', 535, 310, 255, 215,
               lbl('lbl_name', 8, 4, 240, 20, font='Heading'), lbl('lbl_news', 8, 28, 240, 155, yalign=0),
               btn('btn_delete', 8, 190, 80, 20, 'Delete')))

# Club screen.
P.append(panel('clubsquad', 275, 270, 515, 270,
               cmb('cmb_filterpos', 35, 6, 110), cmb('cmb_filterside', 150, 6, 90), cmb('cmb_view', 245, 6, 110, mw=160),
               btn('btn_pickteam', 360, 5, 115, 22, 'Pick Team'),
               tbl('tbl_squad', 5, 32, 180, [('tla_Position', 30), ('Player', 124), ('tla_Position', 42), ('Side', 32),
                                              ('tla_Appearances', 25), ('tla_Goals', 25), ('tla_ManOfTheMatch', 25),
                                              ('Form', 84), ('tla_Rating', 29), ('tla_Confidence', 25),
                                              ('tla_Energy', 25), ('', 0), ('', 0)]),
               lbl('lbl_fk', 10, 248, 28, 18, 'tla_FreeKicks'), cmb('cmb_freekicktaker', 40, 245, 135),
               lbl('lbl_crn', 180, 248, 28, 18, 'tla_Corners'), cmb('cmb_cornertaker', 210, 245, 135),
               lbl('lbl_pen', 350, 248, 28, 18, 'tla_Penalties'), cmb('cmb_penaltytaker', 380, 245, 130)))
P.append(panel('tacticspanel', 535, 70, 255, 460,
               cmb('combo_tacselect', 5, 7, 100), btn('btn_tacedit', 108, 6, 72, 22, 'Edit Tactics'),
               txt('txt_savename', 5, 6, 100, 22, hide='true'),
               btn('btn_tacsave', 183, 6, 32, 22, 'Save'), btn('btn_tacdelete', 218, 6, 32, 22, 'Del'),
               lbl('lbl_controlteam', 213, 6, 37, 22, xalign=1)))
P.append(panel('clubpersonalities', 535, 70, 255, 130,
               title('Personalities', 255), lbl('lbl_harmony', 9, 30, 237, 18),
               *bars([('prg_ego', 'Ego'), ('prg_flamboyance', 'Flamboyance'), ('prg_intelligence', 'Intelligence')],
                     9, 56, 237, 22)))

# Person screen.
ABILITIES = [[('prg_tackling', 'Tackling'), ('prg_Shooting', 'Shooting'), ('prg_Passing', 'Passing'),
              ('prg_Dribbling', 'Dribbling'), ('prg_Heading', 'Heading'), ('prg_Crossing', 'Crossing'),
              ('prg_SetPiece', 'Set Pieces'), ('prg_Control', 'Control')],
             [('prg_Pace', 'Pace'), ('prg_Acceleration', 'Acceleration'), ('prg_Strength', 'Strength'),
              ('prg_Stamina', 'Stamina')],
             [('prg_Positioning', 'Positioning'), ('prg_Vision', 'Vision'), ('prg_Flair', 'Flair'),
              ('prg_WeakFoot', 'Weak Foot')],
             [('prg_Potential', 'Potential'), ('prg_Consistency', 'Consistency'),
              ('prg_Determination', 'Determination'), ('prg_Aggression', 'Aggression')]]
P.append(panel('personabilities', 10, 310, 515, 220,
               lbl('lbl_skills', 8, 4, 160, 20, 'Skills', font='Heading'), btn('btn_view', 485, 4, 22, 20),
               *bars(ABILITIES[0], 8, 28, 160),
               lbl('lbl_physical', 178, 4, 160, 20, 'Physical', font='Heading'), *bars(ABILITIES[1], 178, 28, 160),
               lbl('lbl_tactec', 178, 110, 160, 20, 'Tactical', font='Heading'), *bars(ABILITIES[2], 178, 134, 160),
               lbl('lbl_mental', 348, 28, 160, 20, 'Mental', font='Heading'), *bars(ABILITIES[3], 348, 52, 160),
               tbl('tbl_playerabilities', 8, 28, 160, [('Ability', 70), ('Value', 24), ('Ability', 70), ('Value', 24),
                                                        ('Ability', 70), ('Value', 24), ('Ability', 70),
                                                        ('Value', 24), ('Ability', 70), ('Value', 24)], ih=16,
                   hide='true')))
P.append(panel('persondetails', 535, 70, 255, 230, title('Details', 255),
               tbl('tbl_playerdetails', 5, 28, 140, [('Detail', 110), ('Value', 135)], ih=16),
               cap('Boots', 8, 176, 60), cmb('cmb_boots1', 70, 176, 85, mw=120), cmb('cmb_boots2', 160, 176, 85, mw=120),
               cap('Hair', 8, 202, 60), cmb('cmb_hair', 70, 202, 175)))
P.append(panel('personstats', 535, 310, 255, 110, title('Statistics', 255),
               # The columns of width 0 take no room: the screen shows the ones a view needs.
               # In the small font: five rows of figures under their headings in the panel's width.
               tbl('tbl_playerstats', 5, 28, 60, [('Stats', 72), ('tla_Appearances', 26), ('tla_Substitutions', 0),
                                                  ('tla_Goals', 26), ('tla_Hattricks', 0), ('tla_Tackles', 0),
                                                  ('tla_Passes', 0), ('tla_Shots', 0), ('tla_Assists', 26),
                                                  ('tla_ManOfTheMatch', 0), ('tla_YellowCards', 0),
                                                  ('tla_RedCards', 0), ('Form', 52), ('tla_Rating', 28)], ih=16,
                   font='Small')))
P.append(panel('personcontract', 535, 420, 255, 110, title('Contract', 255),
               tbl('tbl_contact', 5, 28, 60, [('Term', 122), ('Value', 123)], ih=16)))
HEALTH = [('prg_energy', 'Energy'), ('prg_freetime', 'Free Time'), ('prg_confidence', 'Confidence'),
          ('prg_gambling', 'Gambling'), ('prg_alcohol', 'Alcohol'), ('prg_drugs', 'Drugs'), ('prg_injury', 'Injury')]
P.append(panel('personhealth', 275, BODY_Y, 255, 200, title('Health', 255), *bars(HEALTH, 9, 30, 237, 23)))

# Training screen.
P.append(panel('trainingpanel2', 10, BODY_Y, 255, 100))
GYM = ['pace', 'acceleration', 'strength', 'stamina']
P.append(panel('trainingpanel', 10, 170, 255, 140, title('Gym', 255),
               *[g for i, a in enumerate(GYM) for g in
                 (cap(a.capitalize(), 9, 30 + i * 26, 95),
                  btn(f'btn_{a}1', 108, 29 + i * 26, 65, 22, 'Light'),
                  btn(f'btn_{a}2', 180, 29 + i * 26, 65, 22, 'Hard'))]))
P.append(panel('trainingpanelabilitynews', 535, BODY_Y, 255, 260, title('Ability News', 255),
               tbl('tbl_abilitynews', 5, 28, 226, [('Date', 70), ('Ability', 175)], ih=16)))
P.append(panel('trainingchallenge', 535, 330, 255, 210,
               lbl('lbl_title', 8, 4, 240, 20, font='Heading'), lbl('lbl_challenge', 8, 30, 240, 110, yalign=0),
               lbl('lbl_tip', 8, 146, 240, 56, yalign=0)))
P.append(panel('personhealth2', 10, 330, 515, 110,
               btn('btn_drugs_buy', 78, 20, 90, 22, 'Buy'), btn('btn_drugs_rehab', 78, 50, 90, 22, 'Rehab'),
               btn('btn_alcohol_buy', 246, 20, 90, 22, 'Buy'), btn('btn_nrg_buy', 414, 20, 90, 22, 'Buy')))

# Tournament, fixture and search screens.
P.append(panel('tournamentselect', 10, BODY_Y, 780, 40,
               btn('btn_level', 8, 9, 90, 22, 'Club'), btn('btn_comptype', 104, 9, 90, 22, 'League'),
               lbl('lbl_location', 204, 10, 120, 20, xalign=2), cmb('combo_location', 330, 10, 200, mh=300),
               cmb('combo_competitions', 540, 10, 232, mh=300)))
P.append(panel('tournamentsleague', 10, 110, 395, 430,
               lbl('title', 8, 4, 270, 20, font='Heading'), lbl('lblgroupno', 280, 4, 60, 20, xalign=1),
               btn('btnleagueleft', 342, 4, 24, 20), btn('btnleagueright', 366, 4, 24, 20),
               tbl('table_league', 5, 30, 370, [('Pos', 28), ('Club', 104), ('P', 24), ('W', 24), ('D', 24),
                                                  ('L', 24), ('GF', 26), ('GA', 26), ('GD', 30), ('Pts', 28)]),
               lbl('promplace', 8, 405, 379, 20)))
P.append(panel('tournamentsfixtures', 410, 110, 380, 430,
               btn('btn_fixswitch', 8, 4, 80, 20, 'Switch'), lbl('lbl_view', 95, 4, 275, 20),
               tbl('table_fixtures', 5, 30, 366, [('Home', 118), ('Score', 65), ('Away', 118), ('', 54)]),
               *[btn(n, 80 + i * 34, 402, 30, 22) for i, n in
                 enumerate(['btnfixstart', 'btnfixleft', 'btnfixcurrent', 'btnfixright', 'btnfixend'])]))
P.append(panel('fixturespanel', 10, BODY_Y, 780, 480,
               btn('btnfixswitch', 8, 6, 120, 22, 'Switch'), cmb('cmb_comp', 135, 7, 225, mh=300),
               lbl('date', 365, 6, 230, 22, xalign=1, font='Heading'),
               *[btn(n, 605 + i * 34, 6, 30, 22) for i, n in
                 enumerate(['btnfixstart', 'btnfixleft', 'btnfixcurrent', 'btnfixright', 'btnfixend'])],
               # Six columns: the date view's widths (the screen sets each view's own).
               tbl('tbl_fixtures', 5, 36, 436, [('Competition', 180), ('Round', 50), ('Info', 70), ('Home Team', 180),
                                                  ('', 85), ('Away Team', 180)])))
P.append(panel('searchfilterpanel', 10, BODY_Y, 250, 480, title('Filters', 250),
               *form([('Name', lambda x, y, w: txt('txt_filtername', x, y - 1, w)),
                      ('Position', lambda x, y, w: cmb('cmb_filterpos', x, y, w)),
                      ('Side', lambda x, y, w: cmb('cmb_filterside', x, y, w)),
                      ('Age', lambda x, y, w: cmb('cmb_filterage', x, y, w)),
                      ('Value', lambda x, y, w: cmb('cmb_filtervalue', x, y, w)),
                      ('Attribute', lambda x, y, w: cmb('cmb_filterattribute', x, y, w, mh=240))],
                     8, 32, 70, 160, 26),
               cap('From', 8, 188, 70), cmb('cmb_filterlow', 83, 188, 65), cap('to', 150, 188, 25, xalign=1),
               cmb('cmb_filterhigh', 177, 188, 65),
               tbl('tbl_filters', 5, 226, 200, [('Filter', 140), ('From', 45), ('to', 45)], ih=16),
               btn('btn_remove', 8, 450, 30, 22), btn('btn_reset', 45, 450, 90, 22),
               btn('btn_Search', 142, 450, 100, 22, 'Search')))
# The results leave the bottom right to the profile of the chosen player (personprofile, 535, 310).
P.append(panel('searchresultpanel', 270, BODY_Y, 520, 245,
               cmb('cmb_view', 8, 7, 150), lbl('lbl_searchpage', 165, 6, 200, 22, xalign=1),
               *[btn(n, 372 + i * 36, 6, 32, 22) for i, n in
                 enumerate(['btn_searchstart', 'btn_searchleft', 'btn_searchright', 'btn_searchend'])],
               # Thirteen columns: the widest view's; the screen sets each view's headings and widths.
               tbl('tbl_searchresults', 5, 36, 200, [('tla_SquadNumber', 24), ('Player', 140), ('tla_Position', 42),
                                                       ('short_Side', 32)] + [('', 24)] * 8 + [('tla_Energy', 30)])))

# Options screen. The globe, 3D training and button-tip boxes start checked, as a new career's options row
# holds them; a loaded career sets them from its row.
P.append(panel('optionnavpanel', *NAV))
P.append(panel('optionpanelinterface', 10, BODY_Y, 385, 250, title('Interface', 385),
               cap('Colour Scheme', 8, 32, 180), cmb('cmb_resetcolours', 8, 54, 180, mh=180),
               cap('Change', 8, 84, 180), cmb('cmb_colour', 8, 106, 110), cmb('cmb_alpha', 122, 106, 66),
               chk('chk_globe', 8, 150, 'Show Globe', checked='true'), chk('chk_fullscreen', 8, 176, 'Full Screen')))
# The save panel stands at 405, 70 on this screen (the options screen places it there), the general panel below.
P.append(panel('optionpanelgeneral', 405, 180, 385, 250, title('General', 385),
               *form([(('lbl_currency', 'Currency'), lambda x, y, w: cmb('cmb_currency', x, y, w, mh=180)),
                      ('Preferred Position', lambda x, y, w: cmb('cmb_prefpos', x, y, w)),
                      (('lbl_prefside', 'Preferred Side'), lambda x, y, w: cmb('cmb_prefside', x, y, w)),
                      ('Difficulty', lambda x, y, w: cmb('cmb_difficulty', x, y, w))], 8, 32, 150, 200, 26),
               btn('btn_results', 8, 140, 200, 22, 'Results'),
               chk('chk_trainingaction', 8, 176, 'Training in 3D', checked='true'),
               chk('chk_buttontips', 8, 202, 'Button Tips', checked='true')))
P.append(panel('optionpanelsound', 10, 320, 385, 100, title('Sound', 385),
               cap('Effects', 8, 32, 100), sld('sld_volumefx', 115, 35, 255),
               cap('Music', 8, 62, 100), sld('sld_volumemusic', 115, 65, 255)))
P.append(panel('savegamepanel', 405, 70, 385, 100, title('Save Game', 385),
               lbl('lbl_savename', 8, 32, 369, 20), txt('txt_savename', 8, 62, 260),
               btn('btn_saveas', 275, 62, 102, 22, 'Save As')))

# Finance screen.
SPEND = ['family', 'friends', 'girlfriend', 'lifestyle', 'charity']
SPEND_TEXT = {'family': 'Family', 'friends': 'Friends', 'girlfriend': 'Girlfriend', 'lifestyle': 'Lifestyle',
              'charity': 'Charity'}
# The weekly finance panel sits on the left (the contract and incident screens place it on their right, as
# the sponsor panel below it), the spending sliders beside it.
P.append(panel('pan_disposable', 270, BODY_Y, 520, 240, title('Spending', 520),
               *[g for i, s in enumerate(SPEND) for g in
                 (cap(SPEND_TEXT[s], 8, 30 + i * 24, 90), sld(f'sld_{s}', 100, 33 + i * 24, 330),
                  lbl(f'lbl_{s}num', 440, 30 + i * 24, 72, xalign=2))],
               prg('prg_spendtotal', 8, 154, 504, 16),
               lbl('lbl_totalspend1', 8, 176, 180, 20, 'Spent a week'), lbl('lbl_totalspend2', 190, 176, 322, 20, xalign=2),
               lbl('lbl_totalsave1', 8, 198, 180, 20, 'Saved a week'), lbl('lbl_totalsave2', 190, 198, 322, 20, xalign=2)))
P.append(panel('pan_finances', 10, BODY_Y + 10, 250, 230, title('Finances', 250),
               tbl('tbl_finances', 5, 26, 181, [('Item', 122), ('Income', 58), ('Cost', 58)], ih=16),
               lbl('lbl_total', 8, 208, 234, 20, xalign=2, font='Heading')))
P.append(panel('pan_shop', 270, 310, 260, 230, lbl('lbl_title', 8, 4, 244, 20, font='Heading'),
               tbl('tbl_shopitems', 5, 28, 166, [('Item', 120), ('Price', 80), ('Owned', 46)], ih=16),
               btn('btn_itemtype', 8, 200, 110, 22, 'Next'), btn('btn_itembuy', 124, 200, 62, 22, 'Buy'),
               btn('btn_itemsell', 192, 200, 60, 22, 'Sell')))
P.append(panel('pan_sponsors', 10, 310, 250, 160, title('Sponsors', 250),
               tbl('tbl_sponsors', 5, 28, 106, [('Sponsor', 100), ('Expires', 64), ('Amount', 72)], ih=16),
               lbl('lbl_total', 8, 136, 234, 20, xalign=2)))
P.append(panel('pan_lifestyle', 10, 480, 250, 60, title('Lifestyle', 250, 'lbl_lifestyle'),
               prg('prg_lifestyle', 8, 32, 234, 16)))
P.append(panel('pan_assets', 540, 310, 250, 230, title('Assets', 250),
               *[g for i, (a, t) in enumerate([('cash', 'Cash'), ('vehicles', 'Vehicles'),
                                              ('properties', 'Properties'), ('assets', 'Total')]) for g in
                 (lbl(f'lbl_{a}1', 8, 34 + i * 40, 110, 20, t), lbl(f'lbl_{a}2', 120, 34 + i * 40, 122, 20, xalign=2))]))

# Relations screen: one panel a party, picture on the left (made in code).
RELATIONS = [('boss', 'Manager', ['cmb', 'view']), ('team', 'Team-mates', ['btn', 'cmb']), ('fans', 'Fans', ['btn', 'cmb']),
             ('sponsors', 'Sponsors', ['cmb']), ('family', 'Family', ['btn']), ('friends', 'Friends', ['btn']),
             ('girlfriend', 'Girlfriend', ['btn', 'cmb', 'view']), ('media', 'Media', ['cmb'])]
for i, (party, text, actions) in enumerate(RELATIONS):
    x, y = (10 if i % 2 == 0 else 405), BODY_Y + (i // 2) * 120
    kids = [cap(text, 82, 8, 180, font='Heading') if 'view' not in actions else lbl('lbl_name', 82, 8, 250, 20, font='Heading'),
            prg(f'prg_{party}', 82, 36, 295, 18)]
    if 'view' in actions: kids.append(btn('btn_view', 350, 8, 27, 20))
    if 'cmb' in actions: kids.append(cmb('cmb_action', 82, 68, 140))
    if 'btn' in actions: kids.append(btn('btn_action', 232, 67, 145, 22, 'Spend Time'))
    P.append(panel(f'relations_{party}', x, y, 385, 112, *kids))

# Incident and contract screens.
P.append(panel('navpanelincident', *NAV))
P.append(panel('pan_incident', 10, BODY_Y, 500, 480, title('Incident', 500),
               lbl('lbl_description', 10, 34, 480, 250, yalign=0),
               *[btn(f'btn_option{i + 1}', 10, 300 + i * 40, 480, 30) for i in range(4)]))
P.append(panel('pan_relationsall', 520, BODY_Y, 270, 230, title('Relationships', 270),
               *bars([('prg_boss', 'Manager'), ('prg_team', 'Team-mates'), ('prg_fans', 'Fans'),
                      ('prg_sponsors', 'Sponsors'), ('prg_media', 'Media'), ('prg_family', 'Family'),
                      ('prg_friends', 'Friends'), ('prg_girlfriend', 'Girlfriend')], 9, 30, 252, 24)))
CONTRACT = [('length', 'Length'), ('wage', 'Wage'), ('bonus1', 'Goal Bonus'), ('bonus2', 'Assist Bonus'),
            ('bonus3', 'Clean Sheet Bonus')]
# The offer above; the offering club's profile and the player's present contract below it (placed in code).
P.append(panel('pan_contractoffer', 10, BODY_Y, 780, 240,
               lbl('lbl_title', 10, 6, 560, 24, font='Heading'), lbl('lbl_nation', 580, 6, 190, 24, xalign=2),
               prg('prg_name', 10, 34, 760, 20, 'Interest'),
               *[g for i, (k, t) in enumerate(CONTRACT) for g in
                 (lbl(f'lbl_{k}', 10, 64 + i * 28, 200, 20, t), cmb(f'cmb_{k}', 215, 64 + i * 28, 200, mh=200),
                  prg(f'prg_{k}', 430, 65 + i * 28, 340, 18))],
               btn('btn_reset', 10, 206, 120, 24, 'Reset')))
P.append(panel('navpanelcontract', *NAV,
               *[btn(n, 10 + i * 110, 12, 100, 24, t) for i, (n, t) in
                 enumerate([('btn_prev', 'Previous'), ('btn_next', 'Next'), ('btn_reject', 'Reject'),
                            ('btn_negotiate', 'Negotiate'), ('btn_accept', 'Accept'), ('btn_exit', 'Exit')])]))

# Awards, leaderboard, newspaper.
P.append(panel('pan_achievements', 10, BODY_Y, 385, 480, title('Achievements', 385),
               tbl('tbl_achievements', 5, 28, 380, [('Achievement', 375)], ih=24, imagewidth=32),
               lbl('lbl_desc', 8, 414, 369, 60, yalign=0)))
P.append(panel('pan_awardsclub', 405, BODY_Y, 385, 150, title('Club Honours', 385),
               tbl('tbl_awardsclub', 5, 28, 116, [('Season', 80), ('Honour', 295)], ih=16)))
P.append(panel('pan_awardsinternational', 405, 220, 385, 150, title('International Honours', 385),
               tbl('tbl_awardsinternational', 5, 28, 116, [('Season', 80), ('Honour', 295)], ih=16)))
P.append(panel('pan_awardsshirts', 405, 380, 385, 160, title('Shirts', 385),
               tbl('tbl_awardsshirts', 5, 28, 100, [('Shirt', 375)], ih=16),
               btn('btn_auction', 8, 132, 120, 22, 'Auction')))
P.append(panel('leaderboardpanel', 10, BODY_Y, 780, 480, title('Leaderboard', 400),
               cap('Sort By', 430, 4, 80, xalign=2), cmb('cmb_sortby', 515, 4, 150, mh=300),
               btn('btn_online', 672, 3, 100, 22, 'Offline'),
               tbl('tbl_leaderboard', 5, 32, 440, [('Pos', 30), ('Name', 118), ('Club', 74), ('tla_Age', 26),
                                                     ('tla_Appearances', 28), ('tla_Goals', 28),
                                                     ('tla_Hattricks', 26), ('tla_Tackles', 30), ('tla_Passes', 30),
                                                     ('tla_Assists', 28), ('tla_ManOfTheMatch', 28),
                                                     ('tla_RedCards', 26), ('tla_YellowCards', 26),
                                                     ('tla_Rating', 32), ('Value', 78), ('Assets', 78),
                                                     ('tla_WorldStatus', 34)])))
# The page's two story columns take lines of up to 371 pixels: the sheet is as wide as the screen allows.
P.append(panel('pan_NewsPaper', 10, BODY_Y, 780, 480))
P.append(panel('newspapernavpanel', *NAV))

# Casino.
P.append(panel('casinonavpanel', *NAV))
P.append(panel('blackjackcontrolspanel', 250, 488, 300, 50, cap('Stake', 8, 14, 50),
               cmb('cmb_betamount', 60, 14, 90), btn('btn_hit', 160, 13, 60, 24, 'Hit'),
               btn('btn_hold', 228, 13, 62, 24, 'Hold')))
P.append(panel('roulettecontrolspanel', 200, 488, 400, 50, cap('Stake', 8, 14, 50),
               cmb('cmb_betamount', 60, 14, 90), lbl('lbl_bettotal', 155, 14, 100, 20),
               btn('btn_spin', 260, 13, 64, 24, 'Spin'), btn('btn_clear', 330, 13, 62, 24, 'Clear')))
P.append(panel('rouletteballpanel', 340, 65, 120, 40, lbl('lbl_ball', 5, 5, 110, 30, xalign=1, font='Medium')))
P.append(panel('slotmachinecontrolspanel', 300, 488, 200, 50, cap('Stake', 8, 14, 50),
               cmb('cmb_betamount', 60, 14, 70), btn('btn_play', 136, 13, 56, 24, 'Play')))
P.append(panel('slotmachinenudgespanel', 250, 430, 300, 50,
               *[btn(f'btn_nudge{i + 1}', 10 + i * 97, 13, 87, 24, 'Nudge') for i in range(3)]))
P.append(panel('slotmachinenudgecountpanel', 560, 430, 120, 50, lbl('lbl_nudges', 5, 5, 110, 40, xalign=1)))

# Stable.
HORSE_COLUMNS = [('Horse', 118), ('Energy', 44), ('Health', 44), ('Form', 60), ('Prize', 46), ('Value', 48)]
P.append(panel('stabletitlepanel', 10, BODY_Y, 780, 40, cap('Racing Stable', 10, 8, 760, 24, font='Medium')))
P.append(panel('stableownedpanel', 10, 110, 385, 430, lbl('lbl_yourstable', 8, 4, 369, 20, 'Your Stable', font='Heading'),
               tbl('tbl_yourstable', 5, 28, 360, HORSE_COLUMNS, ih=16),
               btn('btn_StableIncrease', 8, 398, 86, 24, 'More Room'), btn('btn_SellHorse', 99, 398, 86, 24, 'Sell'),
               btn('btn_TreatHorse', 190, 398, 86, 24, 'Treat'), btn('btn_RaceHorse', 281, 398, 96, 24, 'Race')))
P.append(panel('stablebuypanel', 405, 110, 385, 200, title('For Sale', 385),
               tbl('tbl_forsale', 5, 28, 136, HORSE_COLUMNS, ih=16),
               btn('btn_BuyHorse', 8, 170, 100, 24, 'Buy')))
P.append(panel('stableracepanel', 405, 320, 385, 220, lbl('lbl_nextrace', 8, 4, 369, 20, font='Heading'),
               tbl('tbl_runners', 5, 28, 150, [('Runner', 135), ('Odds', 45), ('Bet', 75), ('Pos', 35), ('Returns', 70)], ih=16),
               cmb('cmb_bettype', 8, 190, 100), cmb('cmb_betamount', 115, 190, 100),
               btn('btn_Bet', 222, 189, 155, 24, 'Place Bet')))
P.append(panel('stablenavpanel', *NAV))

# Match screens.
P.append(panel('navpanelmatch', *NAV))
# The squads, the tactics board and the statistics share the row. The squads' small font leaves the name column
# room for a 20-letter name with the captain's mark; all sixteen rows show without a scroll bar.
for side, x in ((1, 2), (2, 569)):
    P.append(panel(f'matchsquad{side}', x, 100, 229, 306,
                   tbl('tbl_squad', 2, 4, 272, [('tla_Position', 24), ('Name', 131), ('tla_Energy', 21),
                                                 ('tla_Goals', 18), ('tla_Rating', 19)], ih=14, font='Small'),
                   btn('btn_viewsquad', 2, 280, 225, 22, 'Squad')))
    # At the top of the window over the title bar, where the match screen places them, wide enough for a
    # 20-letter name and a second leg's score; the title bar's Help button stays clear at the right.
    P.append(panel(f'matchteampanel{side}', 10 if side == 1 else 460, 10, 280, 42,
                   lbl('lbl_Team', 5, 9, 270, 24, xalign=1, font='Heading')))
P.append(panel('matchtimepanel', 234, BODY_Y, 332, 32, lbl('lbl_time', 5, 4, 100, 24, xalign=1, font='Heading'),
               lbl('lbl_state', 110, 4, 217, 24, xalign=1)))
# The tactics board's canvas is the board picture's size; the statistics stand beside it, all fourteen rows.
P.append(panel('pan_TacticsDisplay', 234, 100, 200, 300))
P.append(panel('matchdata', 437, 100, 129, 300,
               tbl('tbl_matchdata', 2, 5, 290, [('Statistic', 63), ('Home', 30), ('Away', 26)], ih=16, font='Small')))
# The event log reaches the window's foot: the match screen moves its buttons to the right of it.
P.append(panel('matchinfo', 10, 410, 510, 180,
               btn('btn_viewstats', 5, 6, 90, 22, 'Stats'), cmb('cmb_viewstatsclub', 100, 7, 120),
               btn('btn_swapshirt', 225, 6, 100, 22, 'Swap Shirt'),
               tbl('tbl_matchinfo', 5, 34, 140, [('Time', 70), ('Event', 420)], ih=16),
               tbl('tbl_playerstats', 5, 34, 140, [('tla_Position', 32), ('Player', 170)] +
                   [(k, 34) for k in ('tla_Goals', 'tla_Assists', 'tla_Shots', 'tla_Passes', 'tla_Tackles',
                                      'tla_YellowCards', 'tla_RedCards', 'tla_Rating')], ih=16)))
P.append(panel('trainingsetup', 590, 410, 200, 130, title('Set Pieces', 200),
               *[btn(n, 8 + (i % 2) * 94, 32 + (i // 2) * 32, 90, 24) for i, n in
                 enumerate(['btn_freekick1', 'btn_freekick2', 'btn_corner1', 'btn_corner2', 'btn_penalty1',
                            'btn_penalty2'])]))
CONTROLS = [('up', 'Up'), ('right', 'Right'), ('down', 'Down'), ('left', 'Left'), ('shoot', 'Shoot'),
            ('pass', 'Pass'), ('lob', 'Lob'), ('call', 'Call'), ('sprint', 'Sprint')]
P.append(panel('matchoptionscontrolpanel', 405, BODY_Y, 385, 480, title('Controls', 385),
               btn('btn_controls', 8, 30, 369, 24, 'Keyboard'),
               *[g for i, (k, t) in enumerate(CONTROLS) for g in
                 (btn(f'btn_{k}', 8, 62 + i * 28, 120, 24, t), lbl(f'lbl_{k}', 136, 64 + i * 28, 241, 20))],
               *[chk(n, 8, 320 + i * 26, t) for i, (n, t) in
                 enumerate([('chk_receiverassist', 'Receiver Assist'), ('chk_autopass', 'Auto Pass'),
                            ('chk_manualmovement', 'Manual Movement'), ('chk_manualkicks', 'Manual Kicks'),
                            ('chk_dribblingadvanced', 'Advanced Dribbling')])]))
P.append(panel('matchoptionscampanel', 10, BODY_Y, 385, 150, title('Camera', 385),
               lbl('lbl_camposition', 8, 30, 160, 20), btn('btn_camposition', 175, 29, 202, 22, 'Change'),
               lbl('lbl_camheight', 8, 60, 160, 20, 'Camera Height'), sld('sld_camheight', 175, 63, 202, 1, 10),
               lbl('lbl_camangle', 8, 90, 160, 20, 'Camera Angle'), sld('sld_camangle', 175, 93, 202, 1, 9),
               chk('chk_camplayer', 8, 122, 'Follow My Player')))
# The names and radar buttons show the value chosen, so each has its caption beside it.
P.append(panel('matchoptionscursorspanel', 10, 220, 385, 90, title('Cursors', 385),
               cap('Ball', 8, 30, 80), sld('sld_ballcursor', 90, 33, 120),
               cap('Team-mates', 8, 56, 80), sld('sld_teammatecursor', 90, 59, 120),
               cap('Names', 220, 30, 70), btn('btn_playernames', 295, 29, 82, 22, 'Off'),
               cap('Radar', 220, 56, 70), btn('btn_radar', 295, 55, 82, 22, 'Off')))
# The radar is drawn over the replay in the window's bottom left corner, the large one up to x 170: the panel
# stands to its right.
P.append(panel('matchreplaycampanel', 180, 430, 610, 110, title('Replay', 610),
               cap('Direction', 8, 30, 70), sld('sld_replaycamdirection', 80, 33, 150, 1, 360),
               cap('Height', 8, 56, 70), sld('sld_replaycamheight', 80, 59, 150, 1, 10),
               cap('Angle', 8, 82, 70), sld('sld_replaycamangle', 80, 85, 150, 1, 9),
               *[lbl(f'lbl_controls{i + 1}', 240, 28 + i * 19, 210, 18) for i in range(4)],
               chk('chk_names', 455, 30, 'Names'), btn('btn_savereplay', 455, 52, 145, 22, 'Save Replay'),
               btn('btn_exitreplay', 455, 80, 145, 22, 'Exit Replay')))
P.append(panel('kitselectpanel', 10, 485, 780, 55,
               btn('btn_changekits', 290, 12, 200, 26, 'Change Kits'),
               btn('btn_controls1', 50, 12, 150, 26, 'Controls'), btn('btn_controls2', 580, 12, 150, 26, 'Controls')))

# Start screen.
P.append(panel('copyrightpanel', 10, 568, 780, 27, lbl('company', 8, 3, 600, 20)))
P.append(panel('starttitlepanel', 200, 20, 400, 90,
               cap('Korvane 2010', 0, 5, 400, 50, xalign=1, font='Large'),
               lbl('lbl_version', 0, 58, 400, 24, xalign=1), border='false', background='false'))
P.append(panel('startexitpanel', 762, 8, 30, 30))
P.append(panel('startpanel', 300, 120, 200, 150,
               *[btn(n, 15, 12 + i * 33, 170, 26, t) for i, (n, t) in
                 enumerate([('btn_newgame', 'New Career'), ('btn_loadgame', 'Load Career'),
                            ('btn_quickmatch', 'Quick Match'), ('btn_replays', 'Replays')])]))
P.append(panel('loadgamepanel', 10, 285, 255, 270, title('Load Career', 255),
               tbl('tbl_load', 5, 28, 204, [('Career', 140), ('Date', 105)], ih=16),
               btn('btn_loadgame', 8, 240, 115, 24, 'Load'), btn('btn_delgame', 132, 240, 115, 24, 'Delete')))
P.append(panel('replayspanel', 272, 285, 255, 270, title('Replays', 255),
               tbl('tbl_replays', 5, 28, 204, [('Replay', 70), ('Teams', 130), ('Score', 44)], ih=16),
               btn('btn_loadreplay', 8, 240, 76, 24, 'Play'), btn('btn_delreplay', 90, 240, 76, 24, 'Delete'),
               btn('btn_gotm', 172, 240, 76, 24, 'Goals')))
# One side above the other, so that a division's or a club's full name fits its chooser.
P.append(panel('quickmatchpanel', 535, 285, 255, 270, title('Quick Match', 255),
               *[g for side, y in ((1, 32), (2, 132)) for g in
                 (btn(f'btn_intclub{side}', 8, y, 84, 22, 'Club'), cmb(f'cmb_nation{side}', 97, y + 1, 150, mh=180),
                  cmb(f'cmb_division{side}', 8, y + 28, 239, mh=150),
                  cmb(f'cmb_club{side}', 8, y + 56, 239, mh=120))],
               btn('btn_quickmatchplay', 8, 240, 239, 24, 'Play')))

# New-career wizard.
P.append(panel('playbuttonpanel', 10, 548, 780, 47,
               btn('btn_back', 10, 10, 120, 28, 'Back'), btn('btn_fwd', 650, 10, 120, 28, 'Next')))
WIZ = (10, BODY_Y, 420, 480)
P.append(panel('newplayerpanel1', *WIZ, title('Your Player', 420),
               *form([(('lbl_fname', 'First Name'), lambda x, y, w: txt('txt_fname', x, y - 1, w)),
                      (('lbl_lname', 'Last Name'), lambda x, y, w: txt('txt_lname', x, y - 1, w)),
                      (('lbl_nname', 'Known As'), lambda x, y, w: txt('txt_nname', x, y - 1, w)),
                      (('lbl_firstnat', 'Nationality'), lambda x, y, w: cmb('cmb_firstnat', x, y, w, mh=240)),
                      (('lbl_birthplace', 'Birthplace'), lambda x, y, w: txt('txt_birthplace', x, y - 1, w)),
                      ('Age', lambda x, y, w: cmb('cmb_age', x, y, 60))],
                     10, 36, 140, 260, 30),
               lbl('lbl_dob', 10, 216, 140, 20, 'Birthday'), cmb('cmb_dobday', 155, 216, 60, mh=200),
               cmb('cmb_dobmonth', 220, 216, 190, mh=200),
               cap('Difficulty', 10, 250, 400),
               *[btn(f'btn_diff{i + 1}', 10 + i * 135, 286, 125, 28, t) for i, t in
                 enumerate(['difficulty_Easy', 'difficulty_Normal', 'difficulty_Hard'])]))
P.append(panel('newplayerpanel2', *WIZ, title('Playing Style', 420),
               *form([(('lbl_foot', 'Stronger Foot'), lambda x, y, w: cmb('cmb_foot', x, y, w)),
                      (('lbl_position', 'Position'), lambda x, y, w: cmb('cmb_position', x, y, w)),
                      (('lbl_side', 'Side'), lambda x, y, w: cmb('cmb_side', x, y, w)),
                      ('Squad Number', lambda x, y, w: cmb('cmb_squadno', x, y, w)),
                      (None, lambda x, y, w: cmb('cmb_position2', x, y, w, hide='true'))], 10, 36, 140, 260, 30)))
P.append(panel('newplayerpanel3', *WIZ, title('Appearance', 420),
               *form([(('lbl_haircol', 'Hair Colour'), lambda x, y, w: cmb('cmb_haircol', x, y, w)),
                      (('lbl_hairstyle', 'Hair Style'), lambda x, y, w: cmb('cmb_hairstyle', x, y, w)),
                      (('lbl_skin', 'Skin'), lambda x, y, w: cmb('cmb_skin', x, y, w)),
                      (('lbl_eye', 'Eyes'), lambda x, y, w: cmb('cmb_eye', x, y, w))], 10, 36, 140, 260, 30),
               lbl('lbl_heightcm', 10, 160, 140, 20, 'Height'), sld('sld_height', 155, 163, 255, 150, 210),
               lbl('lbl_weightkg', 10, 190, 140, 20, 'Weight'), sld('sld_weight', 155, 193, 255, 50, 110),
               *bars([('prg_maxpace', 'Top Pace'), ('prg_maxaccel', 'Top Acceleration'),
                      ('prg_maxstrength', 'Top Strength')], 10, 230, 400, 26)))
CLUBS = [('club', 'Your Club'), ('favclub', 'Favourite Club'), ('hateclub', 'Rival Club')]
P.append(panel('newplayerpanel4', *WIZ, title('Clubs', 420),
               *[g for i, (k, t) in enumerate(CLUBS) for g in
                 (cap(t, 10, 36 + i * 90, 400, font='Heading'),
                  cmb(f'cmb_{k}nat', 10, 60 + i * 90, 130, mh=240), cmb(f'cmb_{k}div', 145, 60 + i * 90, 130, mh=240),
                  cmb(f'cmb_{k}team', 280, 60 + i * 90, 130, mh=240))]))
# Short enough to leave room below it for the save panel, which the save step moves to y 400.
P.append(panel('pan_selectleagues', 10, BODY_Y, 780, 330, title('Leagues', 780),
               cap('Included', 10, 30, 370), cap('Left Out', 400, 30, 370),
               tbl('tbl_include', 5, 54, 250, [('League', 380)], ih=16),
               tbl('tbl_reject', 395, 54, 250, [('League', 380)], ih=16),
               chk('chk_quickdb', 10, 306, 'Quick Start')))
P.append(panel('newplayerpanel6', *WIZ, title('Personality', 420),
               *[g for i, k in enumerate(['ego', 'intelligence', 'flamboyance']) for g in
                 (lbl(f'lbl_{k}', 10, 36 + i * 90, 400, 40, yalign=0),
                  cmb(f'cmb_{k}', 10, 80 + i * 90, 400, mh=90))]))
SKILLS7 = [[('pace', 'Pace'), ('accel', 'Acceleration'), ('strength', 'Strength'), ('stamina', 'Stamina')],
           [('positioning', 'Positioning'), ('vision', 'Vision'), ('flair', 'Flair'), ('weakfoot', 'Weak Foot')],
           [('passing', 'Passing'), ('shooting', 'Shooting'), ('dribbling', 'Dribbling'), ('crossing', 'Crossing'),
            ('heading', 'Heading'), ('control', 'Control'), ('setpiece', 'Set Pieces'), ('tackling', 'Tackling')]]


def skill_rows(group, y):
    return [g for i, (k, t) in enumerate(group) for g in
            (prg(f'prg_{k}', 10, y + i * 22, 180, 16, t), sld(f'sld_{k}', 200, y + i * 22, 210))]


P.append(panel('newplayerpanel7', 10, BODY_Y, 420, 480, title('Abilities', 420),
               cap('Preset', 10, 30, 80), cmb('cmb_preset', 95, 30, 150),
               lbl('lbl_fitness', 10, 56, 400, 20, 'Fitness', font='Heading'), *skill_rows(SKILLS7[0], 78),
               lbl('lbl_tactec', 10, 166, 400, 20, 'Tactical', font='Heading'), *skill_rows(SKILLS7[1], 188),
               lbl('lbl_skills', 10, 276, 400, 20, 'Skills', font='Heading'), *skill_rows(SKILLS7[2], 298)))

# Pop-ups and the settings window.
P.append(panel('pan_messageboxback', 0, 0, 800, 600, border='false', alpha='0.5'))
P.append(panel('pan_messageboxfore', 200, 200, 400, 180,
               lbl('lbl_Description', 15, 12, 370, 120, xalign=1),
               btn('btn_yes', 80, 142, 110, 26, 'Yes'), btn('btn_no', 210, 142, 110, 26, 'No')))
P.append(panel('pan_squadnofore', 250, 210, 300, 160,
               lbl('lbl_description', 12, 10, 276, 60, xalign=1), cmb('cmb_num', 75, 80, 150, mh=200),
               btn('btn_ok', 100, 122, 100, 26, 'Ok')))
# Help lines run 740 pixels from x 10 of the canvas and centre on x 380: the canvas is 760 wide.
P.append(panel('pan_helpfore', 10, 60, 780, 480,
               lbl('lbl_page', 10, 443, 120, 20),
               btn('btn_prev', 240, 440, 90, 26, 'Previous'), btn('btn_ok', 345, 440, 90, 26, 'Ok'),
               btn('btn_next', 450, 440, 90, 26, 'Next'), btn('btn_onlinehelp', 620, 440, 150, 26, 'Online Help')))
P.append(panel('settingspanel', 0, 0, 600, 400,
               *form([('Language', lambda x, y, w: cmb('cmb_language', x, y, w, mh=150)),
                      ('Screen', lambda x, y, w: cmb('cmb_screen', x, y, w, mh=80)),
                      ('Resolution', lambda x, y, w: cmb('cmb_res', x, y, w, mh=100)),
                      ('Detail', lambda x, y, w: cmb('cmb_detail', x, y, w, mh=60))], 150, 150, 120, 180, 30),
               lbl('lbl_joypad', 150, 280, 300, 20, xalign=1),
               btn('btn_ok', 250, 330, 100, 30, 'Ok')))

CAREER = ['titlepanel', 'datepanel']
MENU = ['navpanel'] + CAREER
SCREENS = [
    ('settingsscreen', 'settings', ['settingspanel']),
    ('startscreen', 'start', ['copyrightpanel', 'starttitlepanel', 'startexitpanel', 'startpanel', 'loadgamepanel',
                              'replayspanel', 'quickmatchpanel']),
    ('loadingscreen', 'career', ['globestadium', 'loadingpanel', 'datepanel']),
    ('homescreen', 'career', MENU + ['personprofile', 'clubprofile', 'homenews', 'homenews2']),
    ('clubscreen', 'career', MENU + ['clubprofile', 'clubsquad', 'tacticspanel', 'clubpersonalities',
                                     'personprofile']),
    ('personscreen', 'career', MENU + ['personprofile', 'personhealth', 'personabilities', 'persondetails', 'personstats',
                                       'personcontract']),
    ('tournamentscreen', 'career', MENU + ['tournamentselect', 'tournamentsleague', 'tournamentsfixtures']),
    ('fixturescreen', 'career', MENU + ['fixturespanel']),
    ('searchscreen', 'career', MENU + ['searchfilterpanel', 'searchresultpanel', 'personprofile']),
    ('optionscreen', 'career', ['optionnavpanel'] + CAREER + ['optionpanelinterface', 'optionpanelgeneral',
                                                              'optionpanelsound', 'savegamepanel']),
    ('financescreen', 'career', MENU + ['pan_disposable', 'pan_finances', 'pan_shop', 'pan_sponsors', 'pan_lifestyle',
                                        'pan_assets']),
    ('relationscreen', 'career', MENU + [f'relations_{p}' for p, _, _ in RELATIONS]),
    ('trainingscreen', 'career', MENU + ['trainingpanel2', 'trainingpanel', 'personhealth', 'trainingpanelabilitynews',
                                         'personhealth2', 'trainingchallenge']),
    ('awardscreen', 'career', MENU + ['pan_achievements', 'pan_awardsclub', 'pan_awardsinternational',
                                      'pan_awardsshirts']),
    ('leaderboardscreen', 'career', MENU + ['leaderboardpanel']),
    ('contractscreen', 'career', ['navpanelcontract'] + CAREER + ['pan_contractoffer', 'clubprofile', 'personcontract']),
    ('incidentscreen', 'career', ['navpanelincident'] + CAREER + ['pan_incident', 'pan_relationsall', 'personhealth',
                                                                  'pan_finances', 'pan_sponsors']),
    ('newspaperscreen', 'career', ['newspapernavpanel'] + CAREER + ['pan_NewsPaper']),
    ('casinoscreen', 'casino', ['casinonavpanel'] + CAREER),
    ('blackjackscreen', 'casino', ['casinonavpanel'] + CAREER + ['blackjackcontrolspanel']),
    ('roulettescreen', 'casino', ['casinonavpanel'] + CAREER + ['roulettecontrolspanel', 'rouletteballpanel']),
    ('slotmachinescreen', 'casino', ['casinonavpanel'] + CAREER + ['slotmachinecontrolspanel',
                                                                   'slotmachinenudgespanel',
                                                                   'slotmachinenudgecountpanel']),
    ('stablescreen', 'stable', ['stablenavpanel'] + CAREER + ['stabletitlepanel', 'stableownedpanel', 'stablebuypanel',
                                                              'stableracepanel']),
    ('matchscreen', 'match', CAREER + ['matchteampanel1', 'matchtimepanel', 'matchteampanel2',
                                       'matchsquad1', 'matchsquad2', 'pan_TacticsDisplay',
                                       'matchinfo', 'matchdata', 'trainingsetup', 'navpanelmatch']),
    # The match's navigation panel comes last, over the career's panels, as on the match screen.
    ('matchoptionsscreen', 'match', CAREER + ['matchoptionscampanel', 'matchoptionscursorspanel',
                                              'optionpanelsound', 'matchoptionscontrolpanel', 'navpanelmatch']),
    ('matchreplayscreen', 'match', CAREER + ['matchreplaycampanel', 'navpanelmatch']),
    ('kitscreen', 'match', CAREER + ['matchteampanel1', 'matchteampanel2', 'kitselectpanel', 'navpanelmatch']),
] + [(f'newplayerscreen{i}', 'wizard', ['playbuttonpanel'] + p) for i, p in
     enumerate([['newplayerpanel1'], ['newplayerpanel2'], ['newplayerpanel3'], ['newplayerpanel4'],
                # The save step names the career in the options screen's save panel.
                ['pan_selectleagues', 'savegamepanel'], ['newplayerpanel6'], ['newplayerpanel7']], 1)]


# Gadgets the start-up wiring makes in code, by panel: (x, y, w, h); a negative x or y counts from the far edge.
MADE = {
    'globestadium': [(213, 25, 32, 32), (9, 98, 237, 172)],
    'navpanel': [(10 + 42 * k, 10, 32, 32) for k in range(11)] + [(512, 10, 32, 32), (554, 10, 32, 32), (596, 10, 64, 32)],
    'titlepanel': [(1, 9, 109, 32)] + [(612 + 42 * k, 10, 32, 32) for k in range(4)],
    'homenews': [(485, 190, 20, 20)],
    'clubprofile': [(213, 80, 32, 32), (171, 80, 32, 32), (9, 29, 62, 82), (275, 29, 62, 82)],
    'clubsquad': [(10, 6, 20, 20), (485, 6, 20, 20)],
    'personprofile': [(213, 80, 32, 32), (9, 29, 62, 82)],
    'optionnavpanel': [(596, 10, 64, 32)], 'navpanelincident': [(596, 10, 64, 32)],
    'newspapernavpanel': [(596, 10, 64, 32)],
    'optionpanelinterface': [(200, 32, 112, 98)],
    'tacticspanel': [(5, 34, -10, -40), (-42, -42, 32, 32)],
    'casinonavpanel': [(10 + 42 * k, 10, 32, 32) for k in range(4)],
    'navpanelmatch': [(-74, 10, 64, 32)] + [(10 + 42 * k, 10, 32, 32) for k in range(4)],
    'matchinfo': [(-26, 10, 16, 16)],
    'stablenavpanel': [(10, 10, 32, 32), (-74, -42, 64, 32)],
    'trainingpanel2': [(10, 15, 64, 32), (10, 60, 32, 32), (51, 60, 32, 32), (92, 60, 32, 32), (133, 15, 64, 32),
                       (133, 60, 32, 32), (174, 60, 32, 32), (215, 60, 32, 32)],
    'personhealth2': [(10, 13, 62, 82), (178, 13, 62, 82), (346, 13, 62, 82)],
    'copyrightpanel': [(-23 * k, 7, 16, 16) for k in range(1, 6)],
    'startexitpanel': [(7, 7, 16, 16)],
    'kitselectpanel': [(10, 10, 32, 32), (-42, 10, 32, 32)],
    'pan_helpfore': [(10, 10, -20, -60)],
    'settingspanel': [(192, 10, 225, 120)],
}
for _p in ('boss', 'team', 'fans', 'sponsors', 'family', 'friends', 'girlfriend', 'media'):
    MADE['relations_' + _p] = [(10, 13, 62, 82)]
# Siblings that share a place on purpose: one of each pair is hidden or shown in turn.
SHARED = {('tacticspanel', 'txt_savename'), ('matchinfo', 'tbl_playerstats'), ('titlepanel', 'cmb_action')}


def extent(g):
    if g.kind == 'table':
        ws = [w for w in [g.w] + [c.w for c in g.children] if w > 0]
        return g.x, g.y, sum(ws) + 3 * (len(ws) - 1), g.h
    if g.kind == 'slider':
        return g.x, g.y, g.extra['length'], 15
    if g.kind == 'checkbox':
        return g.x, g.y, 20 + 7 * len(g.extra['text']), 15
    return g.x, g.y, g.w, g.h


def check(panel):
    problems = []
    pw, ph = panel.w, panel.h
    if panel.x < 0 or panel.y < 0 or panel.x + pw > 800 or panel.y + ph > 600:
        problems.append('outside 800 by 600')
    rects = []
    for g in panel.children:
        x, y, w, h = extent(g)
        if x < 0 or y < 0 or x + w > pw or y + h > ph:
            problems.append(f'{g.name or g.extra.get("text")} outside its panel')
        if (panel.name, g.name) not in SHARED and g.extra.get('hide') != 'true':
            rects.append((g.name or g.extra.get('text'), x, y, w, h))
    made = []
    for x, y, w, h in MADE.get(panel.name, []):
        x = pw + x if x < 0 else x
        y = ph + y if y < 0 else y
        w = pw + w if w < 0 else w
        h = ph + h if h < 0 else h
        if x + w > pw or y + h > ph:
            problems.append(f'code-made gadget at {x},{y} outside its panel')
        made.append(('(made in code)', x, y, w, h))
    for i, a in enumerate(rects + made):
        for b in rects[i + 1:] if i < len(rects) else []:
            if a[1] < b[1] + b[3] and b[1] < a[1] + a[3] and a[2] < b[2] + b[4] and b[2] < a[2] + a[4]:
                problems.append(f'{a[0]} overlaps {b[0]}')
    return problems


def main(game):
    panels_dir = os.path.join(game, 'Skin', 'Panels')
    screens_dir = os.path.join(game, 'Skin', 'Screens')
    for d in (panels_dir, screens_dir):
        os.makedirs(d, exist_ok=True)
        for f in os.listdir(d):
            if f.endswith('.xml'):
                os.remove(os.path.join(d, f))
    names = [p.name for p in P]
    bad = [(p.name, q) for p in P for q in check(p)]
    for name, problem in bad:
        print(f'{name}: {problem}')
    assert len(names) == len(set(n.lower() for n in names)), 'duplicate panel'
    for p in P:
        with open(os.path.join(panels_dir, p.name + '.xml'), 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n' + p.xml(0))
    byname = {p.name: p for p in P}
    for name, family, panels in SCREENS:
        for p in panels:
            assert p in names, (name, p)
        for i, a in enumerate(panels):
            for b in panels[i + 1:]:
                pa, pb = byname[a], byname[b]
                if pa.x < pb.x + pb.w and pb.x < pa.x + pa.w and pa.y < pb.y + pb.h and pb.y < pa.y + pa.h:
                    print(f'{name}: {a} overlaps {b}')
        body = ''.join(f'  <panel name="{p}"/>\n' for p in panels)
        with open(os.path.join(screens_dir, name + '.xml'), 'w') as f:
            f.write(f'<screen name="{name}" family="{family}">\n{body}</screen>\n')
    keys = set()
    def walk(g):
        for k in ('text', 'heading'):
            v = g.extra.get(k)
            if v: keys.add(v)
        for c in g.children: walk(c)
    for p in P: walk(p)
    print(len(P), 'panels,', len(SCREENS), 'screens')
    if len(sys.argv) > 2:
        with open(sys.argv[2], 'w') as f:
            f.write('\n'.join(sorted(keys)) + '\n')


if __name__ == '__main__':
    main(sys.argv[1])
