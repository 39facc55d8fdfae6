/*
 * Turns the XML text of an NF-e into the note model by tables: each XML group has constant rows of
 * element name, kind and target member, and LeCampos finds the elements and stores one value per
 * row. LerXml locates infNFe, lists its children in topo_, checks Id and version, then runs the
 * section readers, which share Leitor for conversions and warnings. The version is set first
 * because it selects rows, and the identification precedes the items because the IPI default
 * depends on tpNF. Items are read through PlanoXml, a flat list of each det; the other sections
 * search the pugixml tree.
 */
#include "tools/danfe/nfe/lmqNFeR.h"

#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqConversaoNFe.h"
#include "xml/LeituraXml.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

namespace lumarquete {

// The elements of one subtree, its root first, in document order, walked
// once: each with its name, its depth below the root and the place past its
// last descendant, so that the reading of an item looks its groups and
// fields up in this list instead of walking the tree again for each.
class PlanoXml {
public:
    // A subtree is a range of places: the descendants of place i are i+1 up to fim-1, so jumping
    // to fim skips them. For a det holding prod (with cProd and xProd) and imposto, the places are
    // det 0 (fim 5), prod 1 (fim 4), cProd 2 (fim 3), xProd 3 (fim 4) and imposto 4 (fim 5).
    struct No {
        // Points into the pugixml document, so the list is usable only while that document is
        // alive and its names are unchanged.
        const char* nome;
        pugi::xml_node no;
        int fim;
        int nivel;
        std::size_t tamanho;  // of the name
    };

    // The parser's own walk visits every node below the root; each element
    // stays open until an element no deeper than it comes, or the walk ends.
    explicit PlanoXml(const pugi::xml_node& raiz) {
        // A null root leaves the list empty, and then no place is valid, not even 0: Elemento and
        // Grupo read nos_[g] for any g that is not negative.
        if (!raiz) return;
        // Only a starting capacity. The walker keeps a reference to the vector and places instead
        // of pointers to entries, so growth during the walk does no harm.
        nos_.reserve(96);
        const char* nomeRaiz = raiz.name();
        // The root never enters the stack of open elements, so its fim is 0 here and is set by
        // hand after the walk.
        nos_.push_back({nomeRaiz, raiz, 0, 0, std::strlen(nomeRaiz)});
        struct Passeio : pugi::xml_tree_walker {
            std::vector<No>& nos;
            std::vector<int> abertos;
            explicit Passeio(std::vector<No>& n) : nos(n) { abertos.reserve(16); }
            // Called for every node of the item: what it calls is built into it.
            [[gnu::flatten]] bool for_each(pugi::xml_node& n) override {
                // Texts, comments and other nodes get no place in the list. Returning true carries
                // the walk on; false would end the whole traversal.
                if (n.type() != pugi::node_element) return true;
                // pugixml gives depth 0 to the children of the node being walked, so one is added
                // to keep level 0 for the root.
                const int nivel = depth() + 1;
                const int i = int(nos.size());
                // The levels on the stack rise from bottom to top, so closing stops at the new
                // element's parent. In the example of det above, imposto (level 1) closes xProd
                // (level 2) and then prod (level 1), giving both fim 4.
                while (!abertos.empty() && nos[std::size_t(abertos.back())].nivel >= nivel) {
                    nos[std::size_t(abertos.back())].fim = i;
                    abertos.pop_back();
                }
                const char* nome = n.name();
                // The i + 1 is provisional: it is replaced when the element is closed, either by a
                // later element or after the walk.
                nos.push_back({nome, n, i + 1, nivel, std::strlen(nome)});
                abertos.push_back(i);
                return true;
            }
        } passeio(nos_);
        // The walk is not a const member in pugixml, hence the cast; the walker itself only reads
        // names, types and depths.
        const_cast<pugi::xml_node&>(raiz).traverse(passeio);
        const int total = int(nos_.size());
        // Whatever is still open when the walk ends, that is the last element and its ancestors,
        // reaches to the end of the list.
        for (const int a : passeio.abertos) nos_[std::size_t(a)].fim = total;
        nos_[0].fim = total;
    }

    const No& operator[](int i) const { return nos_[std::size_t(i)]; }
    // Place -1 gives a null node, so the result of a failed search can go straight into a
    // conversion, which then reads it as absent.
    pugi::xml_node No_(int i) const { return i < 0 ? pugi::xml_node() : nos_[std::size_t(i)].no; }

    // As ElementoXml: by name without regard to case, the group's own
    // children first, then deeper in document order; -1 when none.
    int Elemento(int g, const char* nome) const {
        if (g < 0) return -1;
        // The search stays within the range of g, so an element of the same name in a neighbouring
        // group is not picked up.
        const int fim = nos_[std::size_t(g)].fim;
        // Hopping from fim to fim visits the direct children alone. The hop moves forward each
        // time because fim is greater than the element's own place.
        for (int j = g + 1; j < fim; j = nos_[std::size_t(j)].fim)
            if (xml::MesmoNomeXml(nos_[std::size_t(j)].nome, nome)) return j;
        // Direct children have already failed the comparison, so the second pass takes only levels
        // from grandchildren down, in document order.
        const int neto = nos_[std::size_t(g)].nivel + 2;
        for (int j = g + 1; j < fim; ++j)
            if (nos_[std::size_t(j)].nivel >= neto && xml::MesmoNomeXml(nos_[std::size_t(j)].nome, nome)) return j;
        return -1;
    }
    // As GrupoXml: the first element of that exact name, the group itself or
    // below it; -1 when none.
    int Grupo(int g, const char* nome) const {
        // Unlike Elemento, this does not prefer direct children: a deeper element that comes
        // earlier wins over a later child, and the comparison respects case.
        if (g < 0) return -1;
        const int fim = nos_[std::size_t(g)].fim;
        for (int j = g; j < fim; ++j)
            if (std::strcmp(nos_[std::size_t(j)].nome, nome) == 0) return j;
        return -1;
    }

private:
    // In document order and filled once by the constructor. A place is an index into this list and
    // means nothing in the plan of another item.
    std::vector<No> nos_;
};


namespace {

using K = TpcnTipoCampo;

// Which layouts read a row: every one, below 3 (2.00), 3 or above (3.10 and
// 4.00), 4 or above.
enum class Camada : std::uint8_t { Todas, Antes3, De3, De4 };

// One pointer type per group: code members of different enum types can then share a single
// alternative of the variant in CampoXml.
template <class G>
using PoeCodigo = void (*)(G&, const QString&);

// One row of a group's table: the element, its kind and the field it fills.
// A code field takes the element's text (an integer or decimal kind: the
// number's decimal text) through its text-to-member routine; the routine's
// success flag is not looked at.
template <class G>
struct CampoXml {
    // Matched without regard to case. The index keeps this pointer, so the name must live as long
    // as the table; a literal does.
    const char* elemento;
    // The kind decides how the text is converted, while the alternative held by campo decides
    // which part of the converted value is stored. The two must agree: an int member needs a kind
    // that fills the integer part.
    K tipo;
    // The order of the alternatives is relied upon: Preenche switches on index(), with 0 for text,
    // 1 for int, 2 for Moeda, 3 for double and 4 for a code routine. Reordering them or inserting
    // one means changing that switch too.
    std::variant<QString G::*, int G::*, Moeda G::*, double G::*, PoeCodigo<G>> campo;
    Camada camada = Camada::Todas;
    // CNPJ, or CPF when the CNPJ is empty.
    bool ouCPF = false;
};

// Instantiated per member and routine, so each code field has its own one-entry memory in each
// thread and needs no lock. The result is reused for an equal text, which requires Rotina to
// depend on nothing but the text it is given.
template <class G, auto Membro, auto Rotina>
void Codigo(G& g, const QString& texto) {
    // The same text item after item: the member found for it last time.
    struct Ultimo {
        QString texto;
        std::remove_cvref_t<decltype(g.*Membro)> membro{};
        // Needed for the first call: a default QString equals an empty text, so without this flag
        // a first empty text would skip Rotina and store the value-initialised member.
        bool conhecido = false;
    };
    // The library is loaded with the program, so its thread's variables
    // are reached without asking the loader each time.
    [[gnu::tls_model("initial-exec")]] thread_local Ultimo ultimo;
    if (!ultimo.conhecido || texto != ultimo.texto) {
        bool ok = false;
        // If Rotina raises, this assignment does not happen, and the text remembered below still
        // belongs to the member kept from before.
        ultimo.membro = Rotina(ok, texto);
        ultimo.texto = texto;
        ultimo.conhecido = true;
    }
    g.*Membro = ultimo.membro;
}
// A row writes COD(TIde, tpNF, StrToTpNF). The explicit conversion to PoeCodigo<G> makes the
// argument the variant's code alternative instead of a bare function address.
#define COD(G, campo, rotina) PoeCodigo<G>(&Codigo<G, &G::campo, &rotina>)

// The element name and kind in this row are nominal: the row is left out of the index, and
// Preenche hands the whole group to rCampoCNPJCPF. The target has to be a text member.
template <class G>
CampoXml<G> CnpjCpf(QString G::*campo) {
    return CampoXml<G>{"CNPJ", K::tcStr, campo, Camada::Todas, true};
}

// Version 2.00 passes Antes3; 3.10 passes De3 but not De4; 4.00 passes both De3 and De4. A row
// that does not pass is skipped altogether, so its member keeps the value it had.
bool Vale(Camada c, double versao) {
    switch (c) {
        case Camada::Todas: return true;
        case Camada::Antes3: return versao < 3;
        case Camada::De3: return versao >= 3;
        case Camada::De4: return versao >= 4;
    }
    return true;
}

// The decimal text of a number read as a decimal kind: no fraction, no
// decimal part (1.0 is "1").
QString TextoDoNumero(const TValorLeitura& v) {
    // An integer code loses its leading zeros on the way: "07" reaches the code routine as "7".
    if (v.tipo == TValorLeitura::Tipo::Inteiro) return QString::number(v.inteiro);
    // moeda.value counts ten-thousandths. A value of 10000 divides evenly and gives "1", which is
    // how an indTot of "1.00" can match its code; 12500 does not, and goes through real to give
    // "1.25".
    if (v.tipo == TValorLeitura::Tipo::Decimal)
        return v.moeda.value % 10000 == 0 ? QString::number(v.moeda.value / 10000) : QString::number(v.real, 'g', 15);
    return v.texto;
}

// ASCII letters of either case alike, as element names are compared.
int ComparaNome(const char* a, const char* b) {
    // The terminator is compared like a letter, so names of different lengths differ: "vICMS"
    // against "vICMSST" ends with 0 against 'S'. Callers here test only for zero.
    for (;; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
        if (x != y || x == 0) return int(static_cast<unsigned char>(x)) - int(static_cast<unsigned char>(y));
    }
}

// Only a to z are changed; other bytes pass as they are. It must fold exactly as ComparaNome does,
// or two names that compare equal could fall into different buckets and never meet.
char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// A name's bucket: its length and its first and last letters upper-cased,
// so that the rows a name is compared with are those that share all three
// (nearly always none or one).
constexpr std::size_t kBaldes = 1024;
// The length must be at least 1, since the last letter is read. "vBC" gives 86*31 + 67*7 + 3 =
// 3138, which the mask brings to 66, and "VBC" gives the same. The mask replaces a remainder only
// because kBaldes is a power of two.
[[gnu::always_inline]] inline std::size_t Balde(const char* nome, std::size_t tamanho) {
    const auto p = static_cast<unsigned char>(Maiuscula(nome[0]));
    const auto u = static_cast<unsigned char>(Maiuscula(nome[tamanho - 1]));
    return (std::size_t(p) * 31u + std::size_t(u) * 7u + tamanho) & (kBaldes - 1);
}

// A table's rows by element name, grouped by bucket, so that one pass over
// a group finds every row's element; `balde` gives where the rows of each
// bucket lie.
struct LinhaIndice {
    // Borrowed from the table, not copied.
    const char* first;  // the element
    // The position in the table, which sorting the index does not alter; the arrays of found nodes
    // are addressed by it.
    int second;         // the row
    std::size_t tamanho;
};
struct IndiceCampos {
    std::vector<LinhaIndice> linhas;
    // Each pair is a half-open range of places in linhas, and 0,0 stands for an empty bucket. The
    // 16-bit bounds limit a table to 65535 indexed rows.
    std::array<std::pair<std::uint16_t, std::uint16_t>, kBaldes> balde{};
};

// Builds the index of a table on first use and keeps it for the life of the program. The key is
// the table's address, so a table must have static storage: a local one could later share its
// address with another and receive the wrong index.
template <class G, std::size_t N>
const IndiceCampos& IndiceDe(const CampoXml<G> (&campos)[N]) {
    // The table last asked for by this thread, then every table made.
    [[gnu::tls_model("initial-exec")]] thread_local const void* ultima = nullptr;
    [[gnu::tls_model("initial-exec")]] thread_local const IndiceCampos* ultimoIndice = nullptr;
    // The usual way out, without the lock: sections such as the items ask for the same table again
    // and again.
    if (ultima == &campos) return *ultimoIndice;
    static std::mutex guarda;
    // These statics belong to one pair of group type and row count. Tables may share such a pair,
    // as kPag and kCard do (both TpagCollectionItem, four rows), so the address is what tells them
    // apart.
    static std::unordered_map<const void*, IndiceCampos> indices;
    const std::lock_guard<std::mutex> trava(guarda);
    // References to the entries of an unordered_map survive later insertions and nothing is ever
    // erased here, so the pointer remembered by each thread stays good after the lock is released.
    IndiceCampos& i = indices[&campos];
    // An empty list means not built yet. A table made only of CNPJ/CPF rows stays empty, and
    // running this block again for it adds nothing.
    if (i.linhas.empty()) {
        // CNPJ/CPF rows are read from the group itself and need no lookup. Empty names are left
        // out because Balde needs a last letter.
        for (std::size_t r = 0; r < N; ++r)
            if (!campos[r].ouCPF && *campos[r].elemento)
                i.linhas.push_back({campos[r].elemento, int(r), std::strlen(campos[r].elemento)});
        // Sorting by bucket makes the rows of each bucket contiguous, which is what lets a pair of
        // bounds describe them; stability keeps the table's order inside a bucket.
        std::stable_sort(i.linhas.begin(), i.linhas.end(), [](const auto& a, const auto& b) {
            return Balde(a.first, a.tamanho) < Balde(b.first, b.tamanho);
        });
        // Going backwards, the first entry met of a bucket fixes its end, and each further one
        // lowers its start. Entries 4 to 6 in one bucket give (6,7), then (5,7), then (4,7).
        for (std::size_t k = i.linhas.size(); k-- > 0;) {
            auto& f = i.balde[Balde(i.linhas[k].first, i.linhas[k].tamanho)];
            if (f.first == f.second) f.second = std::uint16_t(k + 1);
            f.first = std::uint16_t(k);
        }
    }
    // Remembered only once the index is complete, so the early return above never hands out a
    // half-built one.
    ultima = &campos;
    ultimoIndice = &i;
    return i;
}

// The rows whose element has this name get the node, unless they have one.
// Whether the n bytes are the same (names are short: compared here, not
// by a call).
[[gnu::always_inline]] inline bool MesmosBytes(const char* a, const char* b, std::size_t n) {
    // Reads n bytes from both without looking for a terminator, so the callers first make sure
    // that the two lengths are equal.
    for (std::size_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// The rows found so far: their elements, and whether each has one.
template <std::size_t N>
struct Achados {
    // Both arrays are addressed by table row. A row not found keeps a null node and false, and so
    // does a CNPJ/CPF row, which is never looked up.
    pugi::xml_node no[N];
    bool tem[N] = {};
};

// The first node offered for a row keeps it, so precedence is simply the order in which the
// callers offer nodes. faltam counts the indexed rows still without an element; the callers stop
// walking when it reaches 0.
[[gnu::always_inline]] inline void Marca(const IndiceCampos& indice, const char* nome, std::size_t tamanho, const pugi::xml_node& no,
           pugi::xml_node* achados, bool* tem, int& faltam) {
    // Balde reads the letter at length - 1, which does not exist in an empty name.
    if (tamanho == 0) return;
    // For an empty bucket both bounds are 0 and the loop does not run, so an element that no row
    // asks for normally costs one lookup.
    const auto [ini, fim] = indice.balde[Balde(nome, tamanho)];
    for (std::uint16_t k = ini; k < fim; ++k) {
        const auto& [elemento, linha, t] = indice.linhas[k];
        // Written as the table writes it (the usual case), or else alike
        // but for the case of its letters.
        if (t != tamanho || (!MesmosBytes(elemento, nome, t) && ComparaNome(elemento, nome) != 0)) continue;
        // A repeated element changes nothing after the first, and faltam goes down only once per
        // row; otherwise the walk could stop before other rows were found.
        if (!tem[linha]) {
            achados[linha] = no;
            tem[linha] = true;
            --faltam;
        }
    }
}

// What the conversion gives for an absent element, by kind (only the kinds
// up to tcDatHorCFe: the others raise and are left to the conversion), with
// the text a text or code field takes from it.
struct ValorVazio {
    // Produced by the real conversion of a null node, so an absent element stores exactly what the
    // conversion would have given at the time of reading.
    TValorLeitura valor;
    QString texto;
};
using ValoresAusentes = std::array<ValorVazio, std::size_t(K::tcDatHorCFe) + 1>;
// Built once, on first use, and only read afterwards. The conversions go through a reader of its
// own, so nothing they note enters the Avisos of the note being read.
const ValoresAusentes& TabelaAusentes() {
    static const auto valores = [] {
        ValoresAusentes v;
        TLeitor leitor;
        // The kinds serve as array positions, which relies on their values running from 0 to
        // tcDatHorCFe without a gap. A kind added before tcDatHorCFe must also accept a null node.
        for (std::size_t k = 0; k < v.size(); ++k) {
            v[k].valor = leitor.ConverteNo(K(k), "", pugi::xml_node());
            v[k].texto = TextoDoNumero(v[k].valor);
        }
        return v;
    }();
    return valores;
}

// The one routine that walks a table: every row of the layout, found or
// not, stores its value in `destino`. Each row takes the group's own child
// of its name, or else the first one deeper in document order; the group is
// walked once for all rows. Run for every group of every note, it has what
// it calls here built into it.
template <class G, std::size_t N>
[[gnu::flatten]] void LeCampos(TLeitor& leitor, const pugi::xml_node& grupo, G& destino, const CampoXml<G> (&campos)[N], double versao) {
    Achados<N> achados;
    const IndiceCampos& indice = IndiceDe(campos);
    // Rows of other layouts count too, since Vale is applied later. One absent element is enough
    // to keep the walk going to the end of the group.
    int faltam = int(indice.linhas.size());
    if (grupo) {
        // All direct children are offered before anything deeper, so a child wins over a deeper
        // element of the same name even when that one comes earlier in the text.
        for (pugi::xml_node f = grupo.first_child(); f && faltam > 0; f = f.next_sibling())
            if (f.type() == pugi::node_element) {
                const char* nome = f.name();
                Marca(indice, nome, std::strlen(nome), f, achados.no, achados.tem, faltam);
            }
        // Deeper, in document order, without recursion. A child that holds
        // one text node (most of them) has nothing deeper.
        for (pugi::xml_node f = grupo.first_child(); f && faltam > 0; f = f.next_sibling()) {
            // Null for an empty element, in which case the inner loop does not run.
            pugi::xml_node n = f.first_child();
            if (n && n.type() == pugi::node_pcdata && !n.next_sibling()) continue;
            while (n && faltam > 0) {
                if (n.type() == pugi::node_element) {
                    const char* nome = n.name();
                    Marca(indice, nome, std::strlen(nome), n, achados.no, achados.tem, faltam);
                }
                // Going down before going sideways is what gives document order.
                if (n.first_child()) {
                    n = n.first_child();
                    continue;
                }
                while (n != f && !n.next_sibling()) n = n.parent();
                // Climbing stops at f, whose own siblings belong to the outer loop. Without this
                // test the walk would go on into them and visit their contents twice.
                if (n == f) break;
                n = n.next_sibling();
            }
        }
    }
    // Preenche is defined further down. The call depends on the template arguments, and Achados,
    // which lives in the same namespace, lets the compiler find it at instantiation.
    Preenche(leitor, grupo, destino, campos, versao, achados);
}

// Every row of the layout stores the value of the element found for it, or
// its kind's empty value.
template <class G, std::size_t N>
void Preenche(TLeitor& leitor, const pugi::xml_node& grupo, G& destino, const CampoXml<G> (&campos)[N], double versao,
              const Achados<N>& achados) {
    // Fetched once per group instead of once per row.
    const ValoresAusentes& ausentes = TabelaAusentes();
    for (std::size_t r = 0; r < N; ++r) {
        const CampoXml<G>& c = campos[r];
        // Rows of different layouts can share a member because of this test: in 3.10 the dEmi row
        // is skipped and the dhEmi row fills TIde::dEmi. If both ran, the later one would
        // overwrite the date with an empty value.
        if (!Vale(c.camada, versao)) continue;
        if (c.ouCPF) {
            // The group may be null here, when a table is read for a group that the note does not
            // have.
            destino.*std::get<QString G::*>(c.campo) = leitor.rCampoCNPJCPF(grupo);
            continue;
        }
        // An element the group does not hold reads as its kind's empty value
        // (and its text, made once).
        const auto poe = [&](const TValorLeitura& v, const QString* texto) {
            // `texto` is the ready-made text of an absent element; it is null for an element that
            // was converted, whose text is then made from the value. Numeric members do not use
            // it.
            switch (c.campo.index()) {
                case 0: destino.*std::get<0>(c.campo) = texto ? *texto : TextoDoNumero(v); break;
                case 1: destino.*std::get<1>(c.campo) = v.inteiro; break;
                case 2: destino.*std::get<2>(c.campo) = v.moeda; break;
                case 3: destino.*std::get<3>(c.campo) = v.real; break;
                case 4: std::get<4>(c.campo)(destino, texto ? *texto : TextoDoNumero(v)); break;
            }
        };
        // A missing element of a later kind goes to the conversion with a null node instead, so
        // that the conversion raises as it does for a present one.
        if (!achados.tem[r] && c.tipo <= K::tcDatHorCFe) {
            const ValorVazio& a = ausentes[std::size_t(c.tipo)];
            poe(a.valor, &a.texto);
        } else {
            poe(leitor.ConverteNo(c.tipo, c.elemento, achados.no[r]), nullptr);
        }
    }
}

// ------------------------------------------------------------------ tables

const CampoXml<TIde> kIde[] = {
    {"cUF", K::tcInt, &TIde::cUF},
    {"cNF", K::tcInt, &TIde::cNF},
    {"natOp", K::tcStr, &TIde::natOp},
    {"indPag", K::tcStr, COD(TIde, indPag, StrToIndpag)},
    {"mod", K::tcInt, &TIde::modelo},
    {"serie", K::tcInt, &TIde::serie},
    {"nNF", K::tcInt, &TIde::nNF},
    {"dEmi", K::tcDat, &TIde::dEmi, Camada::Antes3},
    {"dSaiEnt", K::tcDat, &TIde::dSaiEnt, Camada::Antes3},
    {"hSaiEnt", K::tcHor, &TIde::hSaiEnt, Camada::Antes3},
    {"dhEmi", K::tcDatHor, &TIde::dEmi, Camada::De3},
    {"dhSaiEnt", K::tcDatHor, &TIde::dSaiEnt, Camada::De3},
    {"tpNF", K::tcStr, COD(TIde, tpNF, StrToTpNF)},
    {"idDest", K::tcStr, COD(TIde, idDest, StrToDestinoOperacao), Camada::De3},
    {"cMunFG", K::tcInt, &TIde::cMunFG},
    {"tpImp", K::tcStr, COD(TIde, tpImp, StrToTpImp)},
    {"tpEmis", K::tcStr, COD(TIde, tpEmis, StrToTpEmis)},
    {"cDV", K::tcInt, &TIde::cDV},
    {"tpAmb", K::tcStr, COD(TIde, tpAmb, StrToTpAmb)},
    {"finNFe", K::tcStr, COD(TIde, finNFe, StrToFinNFe)},
    {"indFinal", K::tcStr, COD(TIde, indFinal, StrToConsumidorFinal), Camada::De3},
    {"indPres", K::tcStr, COD(TIde, indPres, StrToPresencaComprador), Camada::De3},
    {"indIntermed", K::tcStr, COD(TIde, indIntermed, StrToIndIntermed), Camada::De4},
    {"procEmi", K::tcStr, COD(TIde, procEmi, StrToprocEmi)},
    {"verProc", K::tcStr, &TIde::verProc},
    {"dhCont", K::tcDatHor, &TIde::dhCont},
    {"xJust", K::tcStr, &TIde::xJust},
};

// A referenced document: the rows every reference reads, then those of a
// paper note and of a producer's note, each read only when its group holds
// something. All are searched in the whole NFref element; the first mod of
// the element is every kind's model.
const CampoXml<TNFrefCollectionItem> kNFref[] = {
    {"refNFe", K::tcEsp, &TNFrefCollectionItem::refNFe},
    {"refCTe", K::tcEsp, &TNFrefCollectionItem::refCTe},
};
// CNPJ is a plain row: a CPF is not looked for here, unlike in the producer's note below.
const CampoXml<TRefNF> kRefNF[] = {
    {"cUF", K::tcInt, &TRefNF::cUF},     {"AAMM", K::tcEsp, &TRefNF::AAMM},   {"CNPJ", K::tcEsp, &TRefNF::CNPJ},
    {"mod", K::tcInt, &TRefNF::modelo},  {"serie", K::tcInt, &TRefNF::serie}, {"nNF", K::tcInt, &TRefNF::nNF},
};
// The names cUF, AAMM, mod, serie and nNF are those of kRefNF, and both tables search the whole
// NFref. The content test in LerIdentificacao is what keeps one kind of reference from filling the
// other's members.
const CampoXml<TRefNFP> kRefNFP[] = {
    {"cUF", K::tcInt, &TRefNFP::cUF},
    {"AAMM", K::tcEsp, &TRefNFP::AAMM},
    CnpjCpf(&TRefNFP::CNPJCPF),
    {"IE", K::tcEsp, &TRefNFP::IE},
    // An integer into a text field: 04 is stored as "4", none as "0".
    {"mod", K::tcInt, &TRefNFP::modelo},
    {"serie", K::tcInt, &TRefNFP::serie},
    {"nNF", K::tcInt, &TRefNFP::nNF},
};
// Here mod is taken as text, so letters in it survive, while the two tables above take the same
// element as an integer. This table is read for every reference, so one without these elements
// still stores empty values.
const CampoXml<TRefECF> kRefECF[] = {
    {"mod", K::tcStr, COD(TRefECF, modelo, StrToECFModRef)},
    {"nECF", K::tcStr, &TRefECF::nECF},
    {"nCOO", K::tcStr, &TRefECF::nCOO},
};

// An element missing among the children of emit is also looked for inside enderEmit. A new row
// whose name exists in the address too, such as fone, would therefore pick up the address's value.
const CampoXml<TEmit> kEmit[] = {
    CnpjCpf(&TEmit::CNPJCPF),
    {"xNome", K::tcStr, &TEmit::xNome},
    {"xFant", K::tcStr, &TEmit::xFant},
    {"IE", K::tcStr, &TEmit::IE},
    {"IEST", K::tcStr, &TEmit::IEST},
    {"IM", K::tcStr, &TEmit::IM},
    {"CNAE", K::tcStr, &TEmit::CNAE},
    {"CRT", K::tcStr, COD(TEmit, CRT, StrToCRT)},
};

// The issuer's and the recipient's addresses.
const CampoXml<TEndereco> kEndereco[] = {
    {"xLgr", K::tcStr, &TEndereco::xLgr},   {"nro", K::tcStr, &TEndereco::nro},
    {"xCpl", K::tcStr, &TEndereco::xCpl},   {"xBairro", K::tcStr, &TEndereco::xBairro},
    {"cMun", K::tcInt, &TEndereco::cMun},   {"xMun", K::tcStr, &TEndereco::xMun},
    {"UF", K::tcStr, &TEndereco::UF},       {"CEP", K::tcInt, &TEndereco::CEP},
    {"cPais", K::tcInt, &TEndereco::cPais}, {"xPais", K::tcStr, &TEndereco::xPais},
    {"fone", K::tcStr, &TEndereco::fone},
};

const CampoXml<TAvulsa> kAvulsa[] = {
    {"CNPJ", K::tcStr, &TAvulsa::CNPJ},       {"xOrgao", K::tcStr, &TAvulsa::xOrgao}, {"matr", K::tcStr, &TAvulsa::matr},
    {"xAgente", K::tcStr, &TAvulsa::xAgente}, {"fone", K::tcStr, &TAvulsa::fone},     {"UF", K::tcStr, &TAvulsa::UF},
    {"nDAR", K::tcStr, &TAvulsa::nDAR},       {"dEmi", K::tcDat, &TAvulsa::dEmi},     {"vDAR", K::tcDe2, &TAvulsa::vDAR},
    {"repEmi", K::tcStr, &TAvulsa::repEmi},   {"dPag", K::tcDat, &TAvulsa::dPag},
};

// The three De3 rows leave their members alone in a 2.00 note. The address is a separate table,
// read by LerPartes into EnderDest.
const CampoXml<TDest> kDest[] = {
    CnpjCpf(&TDest::CNPJCPF),
    {"idEstrangeiro", K::tcStr, &TDest::idEstrangeiro, Camada::De3},
    {"xNome", K::tcStr, &TDest::xNome},
    {"indIEDest", K::tcStr, COD(TDest, indIEDest, StrToindIEDest), Camada::De3},
    {"IE", K::tcStr, &TDest::IE},
    {"ISUF", K::tcStr, &TDest::ISUF},
    {"IM", K::tcStr, &TDest::IM, Camada::De3},
    {"email", K::tcStr, &TDest::Email},
};

// The pick-up and delivery places (no country default).
const CampoXml<TLocal> kLocal[] = {
    CnpjCpf(&TLocal::CNPJCPF),
    {"xNome", K::tcStr, &TLocal::xNome},
    {"xLgr", K::tcStr, &TLocal::xLgr},
    {"nro", K::tcStr, &TLocal::nro},
    {"xCpl", K::tcStr, &TLocal::xCpl},
    {"xBairro", K::tcStr, &TLocal::xBairro},
    {"cMun", K::tcInt, &TLocal::cMun},
    {"xMun", K::tcStr, &TLocal::xMun},
    {"UF", K::tcStr, &TLocal::UF},
    {"CEP", K::tcInt, &TLocal::CEP},
    {"cPais", K::tcInt, &TLocal::cPais},
    {"xPais", K::tcStr, &TLocal::xPais},
    {"fone", K::tcStr, &TLocal::fone},
    {"email", K::tcStr, &TLocal::Email},
    {"IE", K::tcStr, &TLocal::IE},
};

// With no indexed row, faltam starts at 0 and the group is not walked at all; the value comes from
// rCampoCNPJCPF.
const CampoXml<TautXMLCollectionItem> kAutXML[] = {CnpjCpf(&TautXMLCollectionItem::CNPJCPF)};

// ------------------------------------------------------------ items

const CampoXml<TProd> kProd[] = {
    {"cProd", K::tcStr, &TProd::cProd},
    {"cEAN", K::tcStr, &TProd::cEAN},
    {"cBarra", K::tcStr, &TProd::cBarra},
    {"xProd", K::tcStr, &TProd::xProd},
    {"NCM", K::tcStr, &TProd::NCM},
    {"CEST", K::tcStr, &TProd::CEST},
    {"indEscala", K::tcStr, COD(TProd, indEscala, StrToIndEscala), Camada::De4},
    {"CNPJFab", K::tcStr, &TProd::CNPJFab, Camada::De4},
    {"cBenef", K::tcStr, &TProd::cBenef, Camada::De4},
    {"EXTIPI", K::tcStr, &TProd::EXTIPI},
    {"CFOP", K::tcEsp, &TProd::CFOP},
    {"uCom", K::tcStr, &TProd::uCom},
    {"qCom", K::tcDe4, &TProd::qCom},
    {"vUnCom", K::tcDe10, &TProd::vUnCom},
    {"vProd", K::tcDe2, &TProd::vProd},
    {"cEANTrib", K::tcStr, &TProd::cEANTrib},
    {"cBarraTrib", K::tcStr, &TProd::cBarraTrib},
    {"uTrib", K::tcStr, &TProd::uTrib},
    {"qTrib", K::tcDe4, &TProd::qTrib},
    {"vUnTrib", K::tcDe10, &TProd::vUnTrib},
    {"vFrete", K::tcDe2, &TProd::vFrete},
    {"vSeg", K::tcDe2, &TProd::vSeg},
    {"vDesc", K::tcDe2, &TProd::vDesc},
    {"vOutro", K::tcDe2, &TProd::vOutro},
    // The number's text: 1 sums into the total; 0, and none, do not.
    {"indTot", K::tcDe2, COD(TProd, IndTot, StrToindTot)},
    {"xPed", K::tcStr, &TProd::xPed},
    {"nItemPed", K::tcStr, &TProd::nItemPed},
    {"nRECOPI", K::tcStr, &TProd::nRECOPI},
    {"nFCI", K::tcStr, &TProd::nFCI},
};

const CampoXml<TNVECollectionItem> kNVE[] = {{"NVE", K::tcStr, &TNVECollectionItem::NVE}};

// tpViaTransp and tpIntermedio are converted to integers before their code routines, so "01" and
// "1" select the same member. The adi lists are read apart, once per DI.
const CampoXml<TDICollectionItem> kDI[] = {
    {"nDI", K::tcStr, &TDICollectionItem::nDi},
    {"dDI", K::tcDat, &TDICollectionItem::dDi},
    {"xLocDesemb", K::tcStr, &TDICollectionItem::xLocDesemb},
    {"UFDesemb", K::tcStr, &TDICollectionItem::UFDesemb},
    {"dDesemb", K::tcDat, &TDICollectionItem::dDesemb},
    {"tpViaTransp", K::tcInt, COD(TDICollectionItem, tpViaTransp, StrToTipoViaTransp)},
    {"vAFRMM", K::tcDe2, &TDICollectionItem::vAFRMM},
    {"tpIntermedio", K::tcInt, COD(TDICollectionItem, tpIntermedio, StrToTipoIntermedio)},
    CnpjCpf(&TDICollectionItem::CNPJ),
    {"UFTerceiro", K::tcStr, &TDICollectionItem::UFTerceiro},
    {"cExportador", K::tcStr, &TDICollectionItem::cExportador},
};

const CampoXml<TAdiCollectionItem> kAdi[] = {
    {"nAdicao", K::tcInt, &TAdiCollectionItem::nAdicao},       {"nSeqAdic", K::tcInt, &TAdiCollectionItem::nSeqAdi},
    {"cFabricante", K::tcStr, &TAdiCollectionItem::cFabricante}, {"vDescDI", K::tcDe2, &TAdiCollectionItem::vDescDI},
    {"nDraw", K::tcStr, &TAdiCollectionItem::nDraw},
};

// Two tables fill one list item: nDraw comes from detExport itself, and the rows below come from
// its exportInd.
const CampoXml<TdetExportCollectionItem> kDetExport[] = {{"nDraw", K::tcStr, &TdetExportCollectionItem::nDraw}};
const CampoXml<TdetExportCollectionItem> kExportInd[] = {
    {"nRE", K::tcStr, &TdetExportCollectionItem::nRE},
    {"chNFe", K::tcStr, &TdetExportCollectionItem::chNFe},
    {"qExport", K::tcDe4, &TdetExportCollectionItem::qExport},
};

const CampoXml<TRastroCollectionItem> kRastro[] = {
    {"nLote", K::tcStr, &TRastroCollectionItem::nLote}, {"qLote", K::tcDe3, &TRastroCollectionItem::qLote},
    {"dFab", K::tcDat, &TRastroCollectionItem::dFab},   {"dVal", K::tcDat, &TRastroCollectionItem::dVal},
    {"cAgreg", K::tcStr, &TRastroCollectionItem::cAgreg},
};

// Lot, quantity and dates are also in kRastro. Each table fills only its own list, and nothing is
// copied from one to the other.
const CampoXml<TmedCollectionItem> kMed[] = {
    {"cProdANVISA", K::tcStr, &TmedCollectionItem::cProdANVISA},
    {"xMotivoIsencao", K::tcStr, &TmedCollectionItem::xMotivoIsencao},
    {"nLote", K::tcStr, &TmedCollectionItem::nLote},
    {"qLote", K::tcDe3, &TmedCollectionItem::qLote},
    {"dFab", K::tcDat, &TmedCollectionItem::dFab},
    {"dVal", K::tcDat, &TmedCollectionItem::dVal},
    {"vPMC", K::tcDe2, &TmedCollectionItem::vPMC},
};

const CampoXml<TarmaCollectionItem> kArma[] = {
    {"tpArma", K::tcStr, COD(TarmaCollectionItem, tpArma, StrTotpArma)},
    {"nSerie", K::tcStr, &TarmaCollectionItem::nSerie},
    {"nCano", K::tcStr, &TarmaCollectionItem::nCano},
    {"descr", K::tcStr, &TarmaCollectionItem::descr},
};

// Weights, power, displacement and fuel stay texts as written.
const CampoXml<TveicProd> kVeicProd[] = {
    {"tpOp", K::tcStr, COD(TveicProd, tpOP, StrTotpOP)},
    {"chassi", K::tcStr, &TveicProd::chassi},
    {"cCor", K::tcStr, &TveicProd::cCor},
    {"xCor", K::tcStr, &TveicProd::xCor},
    {"pot", K::tcStr, &TveicProd::pot},
    {"cilin", K::tcStr, &TveicProd::Cilin},
    {"pesoL", K::tcStr, &TveicProd::pesoL},
    {"pesoB", K::tcStr, &TveicProd::pesoB},
    {"nSerie", K::tcStr, &TveicProd::nSerie},
    {"tpComb", K::tcStr, &TveicProd::tpComb},
    {"nMotor", K::tcStr, &TveicProd::nMotor},
    {"CMT", K::tcStr, &TveicProd::CMT},
    {"dist", K::tcStr, &TveicProd::dist},
    {"anoMod", K::tcInt, &TveicProd::anoMod},
    {"anoFab", K::tcInt, &TveicProd::anoFab},
    {"tpPint", K::tcStr, &TveicProd::tpPint},
    {"tpVeic", K::tcInt, &TveicProd::tpVeic},
    {"espVeic", K::tcInt, &TveicProd::espVeic},
    {"VIN", K::tcStr, &TveicProd::VIN},
    {"condVeic", K::tcStr, COD(TveicProd, condVeic, StrTocondVeic)},
    {"cMod", K::tcStr, &TveicProd::cMod},
    {"cCorDENATRAN", K::tcStr, &TveicProd::cCorDENATRAN},
    {"lota", K::tcInt, &TveicProd::lota},
    {"tpRest", K::tcInt, &TveicProd::tpRest},
};

const CampoXml<TComb> kComb[] = {
    {"cProdANP", K::tcInt, &TComb::cProdANP},
    {"pMixGN", K::tcDe4, &TComb::pMixGN},
    {"descANP", K::tcStr, &TComb::descANP},
    {"pGLP", K::tcDe4, &TComb::pGLP},
    {"pGNn", K::tcDe4, &TComb::pGNn},
    {"pGNi", K::tcDe4, &TComb::pGNi},
    {"vPart", K::tcDe2, &TComb::vPart},
    {"CODIF", K::tcEsp, &TComb::CODIF},
    {"qTemp", K::tcDe4, &TComb::qTemp},
    {"UFCons", K::tcStr, &TComb::UFcons},
};
const CampoXml<TCIDE> kCIDE[] = {
    {"qBCProd", K::tcDe4, &TCIDE::qBCProd}, {"vAliqProd", K::tcDe4, &TCIDE::vAliqProd}, {"vCIDE", K::tcDe2, &TCIDE::vCIDE}};
const CampoXml<Tencerrante> kEncerrante[] = {
    {"nBico", K::tcInt, &Tencerrante::nBico},     {"nBomba", K::tcInt, &Tencerrante::nBomba},
    {"nTanque", K::tcInt, &Tencerrante::nTanque}, {"vEncIni", K::tcDe3, &Tencerrante::vEncIni},
    {"vEncFin", K::tcDe3, &Tencerrante::vEncFin},
};
const CampoXml<TICMSComb> kICMSComb[] = {
    {"vBCICMS", K::tcDe2, &TICMSComb::vBCICMS},     {"vICMS", K::tcDe2, &TICMSComb::vICMS},
    {"vBCICMSST", K::tcDe2, &TICMSComb::vBCICMSST}, {"vICMSST", K::tcDe2, &TICMSComb::vICMSST}};
const CampoXml<TICMSInter> kICMSInter[] = {
    {"vBCICMSSTDest", K::tcDe2, &TICMSInter::vBCICMSSTDest}, {"vICMSSTDest", K::tcDe2, &TICMSInter::vICMSSTDest}};
// UFCons is also a row of kComb; LerProduto reads this table last so that the value of ICMSCons
// has the final word.
const CampoXml<TICMSCons> kICMSCons[] = {
    {"vBCICMSSTCons", K::tcDe2, &TICMSCons::vBCICMSSTCons},
    {"vICMSSTCons", K::tcDe2, &TICMSCons::vICMSSTCons},
    {"UFCons", K::tcStr, &TICMSCons::UFcons},
};

// ------------------------------------------------------------ taxes

// Every situation subgroup read from the whole ICMS element: the one the
// item carries fills what it has, the rest reads empty.
const CampoXml<TICMS> kICMS[] = {
    {"orig", K::tcStr, COD(TICMS, orig, StrToOrig)},
    {"CST", K::tcStr, COD(TICMS, CST, StrToCSTICMS)},
    {"CSOSN", K::tcInt, COD(TICMS, CSOSN, StrToCSOSNIcms)},
    {"modBC", K::tcStr, COD(TICMS, modBC, StrTomodBC)},
    {"pRedBC", K::tcDe2, &TICMS::pRedBC},
    {"vBC", K::tcDe2, &TICMS::vBC},
    {"pICMS", K::tcDe2, &TICMS::pICMS},
    {"vICMSOp", K::tcDe2, &TICMS::vICMSOp},
    {"pDif", K::tcDe4, &TICMS::pDif},
    {"vICMSDif", K::tcDe2, &TICMS::vICMSDif},
    {"vICMS", K::tcDe2, &TICMS::vICMS},
    {"vBCFCP", K::tcDe2, &TICMS::vBCFCP},
    {"pFCP", K::tcDe4, &TICMS::pFCP},
    {"vFCP", K::tcDe2, &TICMS::vFCP},
    {"modBCST", K::tcStr, COD(TICMS, modBCST, StrTomodBCST)},
    {"pMVAST", K::tcDe2, &TICMS::pMVAST},
    {"pRedBCST", K::tcDe2, &TICMS::pRedBCST},
    {"vBCST", K::tcDe2, &TICMS::vBCST},
    {"pICMSST", K::tcDe2, &TICMS::pICMSST},
    {"vICMSST", K::tcDe2, &TICMS::vICMSST},
    {"vBCFCPST", K::tcDe2, &TICMS::vBCFCPST},
    {"pFCPST", K::tcDe4, &TICMS::pFCPST},
    {"vFCPST", K::tcDe2, &TICMS::vFCPST},
    {"UFST", K::tcStr, &TICMS::UFST},
    {"pBCOp", K::tcDe2, &TICMS::pBCOp},
    {"vBCSTRet", K::tcDe2, &TICMS::vBCSTRet},
    {"vICMSSTRet", K::tcDe2, &TICMS::vICMSSTRet},
    {"vICMSDeson", K::tcDe2, &TICMS::vICMSDeson},
    {"vBCFCPSTRet", K::tcDe2, &TICMS::vBCFCPSTRet},
    {"pFCPSTRet", K::tcDe4, &TICMS::pFCPSTRet},
    {"vFCPSTRet", K::tcDe2, &TICMS::vFCPSTRet},
    {"pST", K::tcDe4, &TICMS::pST},
    {"motDesICMS", K::tcStr, COD(TICMS, motDesICMS, StrTomotDesICMS)},
    {"pCredSN", K::tcDe2, &TICMS::pCredSN},
    {"vCredICMSSN", K::tcDe2, &TICMS::vCredICMSSN},
    {"vBCSTDest", K::tcDe2, &TICMS::vBCSTDest},
    {"vICMSSTDest", K::tcDe2, &TICMS::vICMSSTDest},
    {"pRedBCEfet", K::tcDe4, &TICMS::pRedBCEfet},
    {"vBCEfet", K::tcDe2, &TICMS::vBCEfet},
    {"pICMSEfet", K::tcDe4, &TICMS::pICMSEfet},
    {"vICMSEfet", K::tcDe2, &TICMS::vICMSEfet},
    {"vICMSSTDeson", K::tcDe2, &TICMS::vICMSSTDeson},
    {"motDesICMSST", K::tcStr, COD(TICMS, motDesICMSST, StrTomotDesICMS)},
    {"pFCPDif", K::tcDe4, &TICMS::pFCPDif},
    {"vFCPDif", K::tcDe2, &TICMS::vFCPDif},
    {"vFCPEfet", K::tcDe2, &TICMS::vFCPEfet},
    {"vICMSSubstituto", K::tcDe2, &TICMS::vICMSSubstituto},
};

const CampoXml<TICMSUFDest> kICMSUFDest[] = {
    {"vBCUFDest", K::tcDe2, &TICMSUFDest::vBCUFDest},       {"vBCFCPUFDest", K::tcDe2, &TICMSUFDest::vBCFCPUFDest},
    {"pFCPUFDest", K::tcDe2, &TICMSUFDest::pFCPUFDest},     {"pICMSUFDest", K::tcDe2, &TICMSUFDest::pICMSUFDest},
    {"pICMSInter", K::tcDe2, &TICMSUFDest::pICMSInter},     {"pICMSInterPart", K::tcDe2, &TICMSUFDest::pICMSInterPart},
    {"vFCPUFDest", K::tcDe2, &TICMSUFDest::vFCPUFDest},     {"vICMSUFDest", K::tcDe2, &TICMSUFDest::vICMSUFDest},
    {"vICMSUFRemet", K::tcDe2, &TICMSUFDest::vICMSUFRemet},
};

// CST is deliberately not among these rows: LerImpostos gives it a default and lets the two tables
// below replace it.
const CampoXml<TIPI> kIPI[] = {
    {"clEnq", K::tcStr, &TIPI::clEnq}, {"CNPJProd", K::tcStr, &TIPI::CNPJProd}, {"cSelo", K::tcStr, &TIPI::cSelo},
    {"qSelo", K::tcInt, &TIPI::qSelo}, {"cEnq", K::tcStr, &TIPI::cEnq},
};
// Fills the same TIPI as kIPI but no member of it, so the two readings do not overwrite each
// other.
const CampoXml<TIPI> kIPITrib[] = {
    {"CST", K::tcStr, COD(TIPI, CST, StrToCSTIPI)}, {"vBC", K::tcDe2, &TIPI::vBC},   {"qUnid", K::tcDe4, &TIPI::qUnid},
    {"vUnid", K::tcDe4, &TIPI::vUnid},              {"pIPI", K::tcDe2, &TIPI::pIPI}, {"vIPI", K::tcDe2, &TIPI::vIPI},
};
// One row only, so reading it after kIPITrib changes the situation code and leaves the amounts as
// they are.
const CampoXml<TIPI> kIPINT[] = {{"CST", K::tcStr, COD(TIPI, CST, StrToCSTIPI)}};

const CampoXml<TII> kII[] = {
    {"vBC", K::tcDe2, &TII::vBc}, {"vDespAdu", K::tcDe2, &TII::vDespAdu}, {"vII", K::tcDe2, &TII::vII}, {"vIOF", K::tcDe2, &TII::vIOF}};

// Read from the whole PIS element, so the fields are found inside whichever subgroup the item
// carries. A contribution by quantity fills qBCProd and vAliqProd and gets empty values for vBC
// and pPIS, and one by percentage the reverse.
const CampoXml<TPIS> kPIS[] = {
    {"CST", K::tcStr, COD(TPIS, CST, StrToCSTPIS)}, {"vBC", K::tcDe2, &TPIS::vBC},         {"pPIS", K::tcDe2, &TPIS::pPIS},
    {"vPIS", K::tcDe2, &TPIS::vPIS},                {"qBCProd", K::tcDe4, &TPIS::qBCProd}, {"vAliqProd", K::tcDe4, &TPIS::vAliqProd},
};
// There is no situation code here. vBC and pPIS go to members spelled vBc and pPis, unlike those
// of TPIS.
const CampoXml<TPISST> kPISST[] = {
    {"vBC", K::tcDe2, &TPISST::vBc},
    {"pPIS", K::tcDe2, &TPISST::pPis},
    {"qBCProd", K::tcDe4, &TPISST::qBCProd},
    {"vAliqProd", K::tcDe4, &TPISST::vAliqProd},
    {"vPIS", K::tcDe2, &TPISST::vPIS},
    {"indSomaPISST", K::tcStr, COD(TPISST, indSomaPISST, StrToindSomaPISST)},
};
// qBCProd goes to qBCProd; vBCProd is never read.
const CampoXml<TCOFINS> kCOFINS[] = {
    {"CST", K::tcStr, COD(TCOFINS, CST, StrToCSTCOFINS)},
    {"vBC", K::tcDe2, &TCOFINS::vBC},
    {"pCOFINS", K::tcDe2, &TCOFINS::pCOFINS},
    {"qBCProd", K::tcDe4, &TCOFINS::qBCProd},
    {"vAliqProd", K::tcDe4, &TCOFINS::vAliqProd},
    {"vCOFINS", K::tcDe2, &TCOFINS::vCOFINS},
};
const CampoXml<TCOFINSST> kCOFINSST[] = {
    {"vBC", K::tcDe2, &TCOFINSST::vBC},
    {"pCOFINS", K::tcDe2, &TCOFINSST::pCOFINS},
    {"qBCProd", K::tcDe4, &TCOFINSST::qBCProd},
    {"vAliqProd", K::tcDe4, &TCOFINSST::vAliqProd},
    {"vCOFINS", K::tcDe2, &TCOFINSST::vCOFINS},
    {"indSomaCOFINSST", K::tcStr, COD(TCOFINSST, indSomaCOFINSST, StrToindSomaCOFINSST)},
};
// indISSRet is not read.
const CampoXml<TISSQN> kISSQN[] = {
    {"vBC", K::tcDe2, &TISSQN::vBC},
    {"vAliq", K::tcDe2, &TISSQN::vAliq},
    {"vISSQN", K::tcDe2, &TISSQN::vISSQN},
    {"cMunFG", K::tcInt, &TISSQN::cMunFG},
    {"cListServ", K::tcStr, &TISSQN::cListServ},
    {"cSitTrib", K::tcStr, COD(TISSQN, cSitTrib, StrToISSQNcSitTrib)},
    {"vDeducao", K::tcDe2, &TISSQN::vDeducao},
    {"vOutro", K::tcDe2, &TISSQN::vOutro},
    {"vDescIncond", K::tcDe2, &TISSQN::vDescIncond},
    {"vDescCond", K::tcDe2, &TISSQN::vDescCond},
    {"vISSRet", K::tcDe2, &TISSQN::vISSRet},
    {"indISS", K::tcStr, COD(TISSQN, indISS, StrToindISS)},
    {"cServico", K::tcStr, &TISSQN::cServico},
    {"cMun", K::tcInt, &TISSQN::cMun},
    {"cPais", K::tcInt, &TISSQN::cPais},
    {"nProcesso", K::tcStr, &TISSQN::nProcesso},
    {"indIncentivo", K::tcStr, COD(TISSQN, indIncentivo, StrToindIncentivo)},
};

// ------------------------------------------------------------ after the items

const CampoXml<TICMSTot> kICMSTot[] = {
    {"vBC", K::tcDe2, &TICMSTot::vBC},           {"vICMS", K::tcDe2, &TICMSTot::vICMS},
    {"vICMSDeson", K::tcDe2, &TICMSTot::vICMSDeson}, {"vFCPUFDest", K::tcDe2, &TICMSTot::vFCPUFDest},
    {"vICMSUFDest", K::tcDe2, &TICMSTot::vICMSUFDest}, {"vICMSUFRemet", K::tcDe2, &TICMSTot::vICMSUFRemet},
    {"vFCP", K::tcDe2, &TICMSTot::vFCP},         {"vBCST", K::tcDe2, &TICMSTot::vBCST},
    {"vST", K::tcDe2, &TICMSTot::vST},           {"vFCPST", K::tcDe2, &TICMSTot::vFCPST},
    {"vFCPSTRet", K::tcDe2, &TICMSTot::vFCPSTRet}, {"vProd", K::tcDe2, &TICMSTot::vProd},
    {"vFrete", K::tcDe2, &TICMSTot::vFrete},     {"vSeg", K::tcDe2, &TICMSTot::vSeg},
    {"vDesc", K::tcDe2, &TICMSTot::vDesc},       {"vII", K::tcDe2, &TICMSTot::vII},
    {"vIPI", K::tcDe2, &TICMSTot::vIPI},         {"vIPIDevol", K::tcDe2, &TICMSTot::vIPIDevol},
    {"vPIS", K::tcDe2, &TICMSTot::vPIS},         {"vCOFINS", K::tcDe2, &TICMSTot::vCOFINS},
    {"vOutro", K::tcDe2, &TICMSTot::vOutro},     {"vNF", K::tcDe2, &TICMSTot::vNF},
    {"vTotTrib", K::tcDe2, &TICMSTot::vTotTrib},
};
// In a 2.00 note only the first five rows are read; the members of the others keep what the model
// already held.
const CampoXml<TISSQNtot> kISSQNtot[] = {
    {"vServ", K::tcDe2, &TISSQNtot::vServ},
    {"vBC", K::tcDe2, &TISSQNtot::vBC},
    {"vISS", K::tcDe2, &TISSQNtot::vISS},
    {"vPIS", K::tcDe2, &TISSQNtot::vPIS},
    {"vCOFINS", K::tcDe2, &TISSQNtot::vCOFINS},
    {"dCompet", K::tcDat, &TISSQNtot::dCompet, Camada::De3},
    {"vDeducao", K::tcDe2, &TISSQNtot::vDeducao, Camada::De3},
    {"vOutro", K::tcDe2, &TISSQNtot::vOutro, Camada::De3},
    {"vDescIncond", K::tcDe2, &TISSQNtot::vDescIncond, Camada::De3},
    {"vDescCond", K::tcDe2, &TISSQNtot::vDescCond, Camada::De3},
    {"vISSRet", K::tcDe2, &TISSQNtot::vISSRet, Camada::De3},
    {"cRegTrib", K::tcStr, COD(TISSQNtot, cRegTrib, StrToRegTribISSQN), Camada::De3},
};
const CampoXml<TretTrib> kRetTrib[] = {
    {"vRetPIS", K::tcDe2, &TretTrib::vRetPIS},   {"vRetCOFINS", K::tcDe2, &TretTrib::vRetCOFINS},
    {"vRetCSLL", K::tcDe2, &TretTrib::vRetCSLL}, {"vBCIRRF", K::tcDe2, &TretTrib::vBCIRRF},
    {"vIRRF", K::tcDe2, &TretTrib::vIRRF},       {"vBCRetPrev", K::tcDe2, &TretTrib::vBCRetPrev},
    {"vRetPrev", K::tcDe2, &TretTrib::vRetPrev},
};

const CampoXml<TTransp> kTransp[] = {
    {"modFrete", K::tcStr, COD(TTransp, modFrete, StrTomodFrete)},
    {"vagao", K::tcStr, &TTransp::vagao},
    {"balsa", K::tcStr, &TTransp::balsa},
};
const CampoXml<TTransporta> kTransporta[] = {
    CnpjCpf(&TTransporta::CNPJCPF),    {"xNome", K::tcStr, &TTransporta::xNome}, {"IE", K::tcStr, &TTransporta::IE},
    {"xEnder", K::tcStr, &TTransporta::xEnder}, {"xMun", K::tcStr, &TTransporta::xMun}, {"UF", K::tcStr, &TTransporta::UF},
};
// cMunFG of this group is not a row: LerTransporte reads it as text so that it can warn when it is
// not an integer.
const CampoXml<TretTransp> kRetTransp[] = {
    {"vServ", K::tcDe2, &TretTransp::vServ},       {"vBCRet", K::tcDe2, &TretTransp::vBCRet},
    {"pICMSRet", K::tcDe2, &TretTransp::pICMSRet}, {"vICMSRet", K::tcDe2, &TretTransp::vICMSRet},
    {"CFOP", K::tcEsp, &TretTransp::CFOP},
};
const CampoXml<TveicTransp> kVeicTransp[] = {
    {"placa", K::tcStr, &TveicTransp::placa}, {"UF", K::tcStr, &TveicTransp::UF}, {"RNTC", K::tcStr, &TveicTransp::RNTC}};
// The same elements as in kVeicTransp, but a row holds pointers to members of one type, so each
// type needs its own table.
const CampoXml<TreboqueCollectionItem> kReboque[] = {
    {"placa", K::tcStr, &TreboqueCollectionItem::placa},
    {"UF", K::tcStr, &TreboqueCollectionItem::UF},
    {"RNTC", K::tcStr, &TreboqueCollectionItem::RNTC},
};
const CampoXml<TVolCollectionItem> kVol[] = {
    {"qVol", K::tcInt, &TVolCollectionItem::qVol},  {"esp", K::tcStr, &TVolCollectionItem::esp},
    {"marca", K::tcStr, &TVolCollectionItem::marca}, {"nVol", K::tcStr, &TVolCollectionItem::nVol},
    {"pesoL", K::tcDe3, &TVolCollectionItem::pesoL}, {"pesoB", K::tcDe3, &TVolCollectionItem::pesoB},
};
const CampoXml<TLacresCollectionItem> kLacres[] = {{"nLacre", K::tcStr, &TLacresCollectionItem::nLacre}};

const CampoXml<TFat> kFat[] = {
    {"nFat", K::tcStr, &TFat::nFat}, {"vOrig", K::tcDe2, &TFat::vOrig}, {"vDesc", K::tcDe2, &TFat::vDesc}, {"vLiq", K::tcDe2, &TFat::vLiq}};
const CampoXml<TDupCollectionItem> kDup[] = {
    {"nDup", K::tcStr, &TDupCollectionItem::nDup},
    {"dVenc", K::tcDat, &TDupCollectionItem::dVenc},
    {"vDup", K::tcDe2, &TDupCollectionItem::vDup},
};

// The group given to it is a whole pag in layout 3.10 and one detPag in 4.00; the rows serve both.
const CampoXml<TpagCollectionItem> kPag[] = {
    {"indPag", K::tcStr, COD(TpagCollectionItem, indPag, StrToIndpag)},
    {"tPag", K::tcStr, COD(TpagCollectionItem, tPag, StrToFormaPagamento)},
    {"xPag", K::tcStr, &TpagCollectionItem::xPag},
    {"vPag", K::tcDe2, &TpagCollectionItem::vPag},
};
// Fills the same list item as kPag. The two tables name no member in common, so reading card
// second overwrites nothing.
const CampoXml<TpagCollectionItem> kCard[] = {
    {"tpIntegra", K::tcStr, COD(TpagCollectionItem, tpIntegra, StrTotpIntegra)},
    {"CNPJ", K::tcStr, &TpagCollectionItem::CNPJ},
    {"tBand", K::tcStr, COD(TpagCollectionItem, tBand, StrToBandeiraCartao)},
    {"cAut", K::tcStr, &TpagCollectionItem::cAut},
};

const CampoXml<TinfIntermed> kInfIntermed[] = {
    {"CNPJ", K::tcStr, &TinfIntermed::CNPJ}, {"idCadIntTran", K::tcStr, &TinfIntermed::idCadIntTran}};
const CampoXml<TInfAdic> kInfAdic[] = {
    {"infAdFisco", K::tcStr, &TInfAdic::infAdFisco}, {"infCpl", K::tcStr, &TInfAdic::infCpl}};
const CampoXml<TprocRefCollectionItem> kProcRef[] = {
    {"nProc", K::tcStr, &TprocRefCollectionItem::nProc},
    {"indProc", K::tcStr, COD(TprocRefCollectionItem, indProc, StrToindProc)},
};
const CampoXml<TExporta> kExporta[] = {
    {"UFEmbarq", K::tcStr, &TExporta::UFembarq},       {"xLocEmbarq", K::tcStr, &TExporta::xLocEmbarq},
    {"UFSaidaPais", K::tcStr, &TExporta::UFSaidaPais}, {"xLocExporta", K::tcStr, &TExporta::xLocExporta},
    {"xLocDespacho", K::tcStr, &TExporta::xLocDespacho},
};
const CampoXml<TCompra> kCompra[] = {
    {"xNEmp", K::tcStr, &TCompra::xNEmp}, {"xPed", K::tcStr, &TCompra::xPed}, {"xCont", K::tcStr, &TCompra::xCont}};
const CampoXml<TCana> kCana[] = {
    {"safra", K::tcStr, &TCana::safra},      {"ref", K::tcStr, &TCana::ref},          {"qTotMes", K::tcDe10, &TCana::qTotMes},
    {"qTotAnt", K::tcDe10, &TCana::qTotAnt}, {"qTotGer", K::tcDe10, &TCana::qTotGer}, {"vFor", K::tcDe2, &TCana::vFor},
    {"vTotDed", K::tcDe2, &TCana::vTotDed},  {"vLiqFor", K::tcDe2, &TCana::vLiqFor},
};
// The day itself is an attribute of forDia, not an element, and is read by LerFechamento.
const CampoXml<TForDiaCollectionItem> kForDia[] = {{"qtde", K::tcDe10, &TForDiaCollectionItem::qtde}};
const CampoXml<TDeducCollectionItem> kDeduc[] = {
    {"xDed", K::tcStr, &TDeducCollectionItem::xDed}, {"vDed", K::tcDe2, &TDeducCollectionItem::vDed}};
const CampoXml<TinfRespTec> kInfRespTec[] = {
    {"CNPJ", K::tcStr, &TinfRespTec::CNPJ},   {"xContato", K::tcStr, &TinfRespTec::xContato},
    {"email", K::tcStr, &TinfRespTec::email}, {"fone", K::tcStr, &TinfRespTec::fone},
    {"idCSRT", K::tcInt, &TinfRespTec::idCSRT}, {"hashCSRT", K::tcStr, &TinfRespTec::hashCSRT},
};
// LerFechamento still edits qrCode after this table has stored it.
const CampoXml<TinfNFeSupl> kInfNFeSupl[] = {
    {"qrCode", K::tcStr, &TinfNFeSupl::qrCode}, {"urlChave", K::tcStr, &TinfNFeSupl::urlChave}};
// Read from protNFe as a whole: the deeper search reaches these fields inside its infProt.
const CampoXml<TProcNFe> kProtNFe[] = {
    {"tpAmb", K::tcStr, COD(TProcNFe, tpAmb, StrToTpAmb)},
    {"verAplic", K::tcStr, &TProcNFe::verAplic},
    {"chNFe", K::tcStr, &TProcNFe::chNFe},
    {"dhRecbto", K::tcDatHor, &TProcNFe::dhRecbto},
    {"nProt", K::tcStr, &TProcNFe::nProt},
    {"digVal", K::tcStr, &TProcNFe::digVal},
    {"cStat", K::tcInt, &TProcNFe::cStat},
    {"xMotivo", K::tcStr, &TProcNFe::xMotivo},
    {"cMsg", K::tcInt, &TProcNFe::cMsg},
    {"xMsg", K::tcStr, &TProcNFe::xMsg},
};

// The same on an item's walked elements: `g` is the group's place, -1 when
// the item has none. Built as the one above.
template <class G, std::size_t N>
[[gnu::flatten]] void LeCampos(TLeitor& leitor, const PlanoXml& plano, int g, G& destino, const CampoXml<G> (&campos)[N], double versao) {
    // Finds elements in the order used for tree nodes, but by places: hops over the children
    // first, then a scan of everything deeper.
    Achados<N> achados;
    const IndiceCampos& indice = IndiceDe(campos);
    int faltam = int(indice.linhas.size());
    // With g at -1 nothing is looked for, and each row of the layout still stores its kind's empty
    // value.
    if (g >= 0) {
        const int fim = plano[g].fim;
        const auto marca = [&](const PlanoXml::No& n) { Marca(indice, n.nome, n.tamanho, n.no, achados.no, achados.tem, faltam); };
        // In comb, for example, a UFCons that is its own child is found here and wins over the one
        // inside ICMSCons, wherever each stands.
        for (int j = g + 1; j < fim && faltam > 0; j = plano[j].fim) marca(plano[j]);
        // Children were offered in the pass above, so the scan needs only levels from
        // grandchildren down.
        const int neto = plano[g].nivel + 2;
        for (int j = g + 1; j < fim && faltam > 0; ++j)
            if (plano[j].nivel >= neto) marca(plano[j]);
    }
    // For g = -1 this passes a null node, which is what a CNPJ/CPF row then receives as its group.
    Preenche(leitor, plano.No_(g), destino, campos, versao, achados);
}

// The groups of several names inside one group of an item, as Subgrupos
// finds them, by their places.
class SubgruposPlano {
public:
    // The names are literals: their lengths are known where they are written.
    SubgruposPlano(const PlanoXml& plano, int g, std::initializer_list<std::string_view> nomes, bool entra) {
        if (g < 0) return;
        // Each name with its length, so that most elements are passed over
        // by their length and first letter.
        std::pair<const char*, std::size_t> procurados[16];  // the callers name at most 16
        // The longest list given in the code below has eleven names, in LerImpostos. A list beyond
        // sixteen needs a larger array.
        std::size_t quantos = 0;
        // A bit per first letter and length sifts the elements first.
        const auto chave = [](const char* nome, std::size_t tamanho) {
            // An 8-bit key from the first letter, taken as written, and the length. "ICMS" gives
            // 73*7 + 4 = 515, that is 3 after the mask, and "IPI" gives 514, that is 2.
            return (std::size_t(static_cast<unsigned char>(nome[0])) * 7u + tamanho) & 255u;
        };
        std::uint64_t filtro[4] = {};
        for (const std::string_view procurado : nomes) {
            const std::size_t tamanho = procurado.size();
            procurados[quantos++] = {procurado.data(), tamanho};
            const std::size_t c = chave(procurado.data(), tamanho);
            // The key's upper two bits choose one of the four words and its lower six the bit in
            // it: key 51, that of "PIS", is bit 51 of word 0.
            filtro[c >> 6] |= std::uint64_t(1) << (c & 63u);
        }
        achados_.reserve(quantos);
        const int fim = plano[g].fim;
        for (int j = g + 1; j < fim;) {
            const PlanoXml::No& no = plano[j];
            bool achou = false;
            const std::size_t c = chave(no.nome, no.tamanho);
            // A clear bit proves that no wanted name fits. A set bit proves nothing, since
            // different names can share a key, so the names are still compared.
            if (filtro[c >> 6] >> (c & 63u) & 1u) {
                for (std::size_t k = 0; k < quantos; ++k) {
                    const auto& [procurado, tamanho] = procurados[k];
                    // Exact comparison, case included, and of whole names: "ICMS" does not match
                    // "ICMS00" or "ICMSUFDest".
                    if (tamanho == no.tamanho && MesmosBytes(procurado, no.nome, tamanho)) {
                        // The caller's pointer is stored, not the element's name, so that Primeiro
                        // can often recognise a name by address alone.
                        achados_.emplace_back(procurado, j);
                        achou = true;
                        break;
                    }
                }
            }
            // A group found is stepped over whole unless entra is set. Elements that match nothing
            // are entered in either case, so a wanted group may stand at any depth.
            j = achou && !entra ? no.fim : j + 1;
        }
    }
    int Primeiro(const char* nome) const {
        // The same literal often has one address but need not, so equal pointers are a shortcut
        // and the text comparison decides the rest. The first match is the first in document
        // order.
        for (const auto& [procurado, j] : achados_)
            if (procurado == nome || (procurado[0] == nome[0] && std::strcmp(procurado, nome) == 0)) return j;
        return -1;
    }
    // Only names given to the constructor can be found; any other yields an empty list, just like
    // a group that is absent.
    std::vector<int> Todos(const char* nome) const {
        std::vector<int> r;
        for (const auto& [procurado, j] : achados_)
            if (std::strcmp(procurado, nome) == 0) r.push_back(j);
        return r;
    }

private:
    // Name pointers are borrowed, so the names must outlive this object. The number is a place in
    // the plan that the search ran on.
    std::vector<std::pair<const char*, int>> achados_;
};

// A list read from the groups of one name inside `onde`: emptied, then one
// item per group in document order, each filled by `le`.
template <class Lista, class Le>
void LeLista(Lista& lista, const std::vector<pugi::xml_node>& grupos, Le le) {
    // Emptied before filling, so reading a second text into the same note does not add to the
    // items of the first.
    lista.Clear();
    for (const pugi::xml_node& g : grupos) le(g, lista.New());
}
template <class Lista, class Le>
void LeLista(Lista& lista, const pugi::xml_node& onde, const char* nome, Le le) {
    LeLista(lista, GruposXml(onde, nome), le);
}

// A whole decimal number (an optional sign and digits), as the item number
// and the integers read from a text are.
bool InteiroDoTexto(const QString& texto, int& valor) {
    // Up to nine plain digits (the usual text) are the number they write.
    if (const qsizetype n = texto.size(); n > 0 && n <= 9) {
        int v = 0;
        qsizetype k = 0;
        for (; k < n; ++k) {
            const char16_t c = texto[k].unicode();
            // A sign, blank or letter ends the quick path without refusing the text: "+7" and " 12
            // " are settled below as 7 and 12.
            if (c < u'0' || c > u'9') break;
            v = v * 10 + int(c - u'0');
        }
        if (k == n) {
            valor = v;
            return true;
        }
    }
    // Ten digits may still be too many: "2147483648" matches the pattern, but toInt then fails and
    // the text is refused. An empty text fails the pattern.
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d{1,10}$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) return false;
    // Written only on success, so a caller's variable is untouched by a text that is refused.
    valor = v;
    return true;
}

// The groups of several names inside one group, found in one walk of its
// subtree: the first of a name, or all of it in document order.
class Subgrupos {
public:
    // `entra`: whether a group found is searched for the others too (IPITrib
    // stands inside IPI); the names of a table that never nest need not.
    Subgrupos(const pugi::xml_node& onde, std::initializer_list<const char*> nomes, bool entra) : nomes_(nomes) {
        if (!onde) return;
        pugi::xml_node n = onde.first_child();
        while (n) {
            bool achou = false;
            if (n.type() == pugi::node_element) {
                const char* nome = n.name();
                for (const char* procurado : nomes_)
                    if (procurado[0] == nome[0] && std::strcmp(procurado, nome) == 0) {
                        achados_.emplace_back(procurado, n);
                        achou = true;
                        break;
                    }
            }
            if ((entra || !achou) && n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n != onde && !n.next_sibling()) n = n.parent();
            if (n == onde) break;
            n = n.next_sibling();
        }
    }
    pugi::xml_node Primeiro(const char* nome) const {
        for (const auto& [procurado, no] : achados_)
            if (std::strcmp(procurado, nome) == 0) return no;
        return {};
    }
    std::vector<pugi::xml_node> Todos(const char* nome) const {
        std::vector<pugi::xml_node> r;
        for (const auto& [procurado, no] : achados_)
            if (std::strcmp(procurado, nome) == 0) r.push_back(no);
        return r;
    }

private:
    std::vector<const char*> nomes_;
    std::vector<std::pair<const char*, pugi::xml_node>> achados_;
};

// An element that holds something: elements, or a text that is not blank.
bool TemConteudo(const pugi::xml_node& no) {
    if (!no) return false;
    // An element child counts even if it is itself empty. Without element children, it is the text
    // that decides.
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element) return true;
    return !TLeitor::ConteudoXml(no).isEmpty();
}

}  // namespace

// =================================================================== reader

bool TNFeR::LerXml() {
    // Owns all the nodes used during the read. infNFe_ and the names and nodes in topo_ point into
    // it, so they are good only until this function returns.
    pugi::xml_document doc;
    const xml::ResultadoXml r = xml::CarregaTextoXml(doc, Leitor.Arquivo);
    // Failures are raised, not returned: the function has no path that gives false. The message
    // carries the parser's text and position.
    if (!r) throw std::runtime_error(("XML inválido: " + r.mensagem + " (posição " + QString::number(r.posicao) + ")").toStdString());
    // Searched from the document down, so a bare NFe and one wrapped together with its protocol
    // are both accepted.
    const pugi::xml_node nfe = GrupoXml(doc, "NFe");
    if (!nfe) throw std::runtime_error("O texto não contém uma NF-e (elemento NFe)");
    // Without a protocol this passes a null node, and the protocol's members of the model are then
    // left alone.
    return LerXml(nfe, GrupoXml(doc, "protNFe"));
}

// Gives the first child of infNFe with that exact name, or a null node. Comparing first letters
// spares most calls to strcmp.
pugi::xml_node TNFeR::Topo(const char* nome) const {
    for (const auto& [n, f] : topo_)
        if (n[0] == nome[0] && std::strcmp(n, nome) == 0) return f;
    return {};
}

// For groups that repeat directly under infNFe, such as autXML and pag; the order is that of the
// document.
std::vector<pugi::xml_node> TNFeR::TodosDoTopo(const char* nome) const {
    std::vector<pugi::xml_node> r;
    for (const auto& [n, f] : topo_)
        if (n[0] == nome[0] && std::strcmp(n, nome) == 0) r.push_back(f);
    return r;
}

bool TNFeR::LerXml(const pugi::xml_node& nfe, const pugi::xml_node& protNFe) {
    // Warnings belong to one read, so those of an earlier one are dropped before anything is
    // converted.
    Leitor.Avisos.clear();
    const pugi::xml_node infNFe = GrupoXml(nfe, "infNFe");
    // Kept for LerItens, which walks the det elements itself.
    infNFe_ = infNFe;
    topo_.clear();
    // One pass makes later lookups independent of the number of items' contents. Text nodes enter
    // too, but their empty names match no group.
    for (pugi::xml_node f = infNFe.first_child(); f; f = f.next_sibling()) topo_.emplace_back(f.name(), f);
    NFe.infNFe.ID = TLeitor::rAtributo(infNFe, "Id");
    static const QRegularExpression digito(QStringLiteral("\\d"));
    // The Id must hold at least one digit: "NFe" alone is refused like a missing attribute. The
    // model already has the refused value by then.
    if (!NFe.infNFe.ID.contains(digito)) throw std::runtime_error("Não encontrei o atributo: Id");
    TValorLeitura versao;
    // Unlike other values, a bad version stops the read, because it decides which rows apply and a
    // wrong one would read the wrong fields without notice.
    const QString versaoTexto = TLeitor::rAtributo(infNFe, "versao");
    {
        // The version by the decimal rule, without its warning.
        TLeitor avulso;
        versao = avulso.Converte(K::tcDe2, "versao", versaoTexto.trimmed());
        if (versaoTexto.trimmed().isEmpty() || !avulso.Avisos.empty() || versao.real == -1)
            throw std::runtime_error("Não encontrei o atributo: versao");
    }
    // Must come before any section reader: they all select rows by the version.
    NFe.infNFe.SetVersao(versao.real);

    // Has to run before LerItens, where the default IPI situation depends on NFe.Ide.tpNF.
    LerIdentificacao(nfe);
    LerPartes(nfe);
    LerItens(nfe);
    LerTotais(nfe);
    LerTransporte(nfe);
    LerCobrancaEPagamentos(nfe);
    LerFechamento(nfe, protNFe);
    return true;
}

void TNFeR::LerIdentificacao(const pugi::xml_node& texto) {
    const pugi::xml_node ide = Topo("ide");
    // As in the sections below, an absent group leaves its part of the model as it was, without
    // resetting it.
    if (!ide) return;
    LeCampos(Leitor, ide, NFe.Ide, kIde, Versao());
    // A missing cNF reads as 0, so 0 written and 0 by absence end up alike as -2.
    if (NFe.Ide.cNF == 0) NFe.Ide.cNF = -2;
    LeLista(NFe.Ide.NFref, ide, "NFref", [this](const pugi::xml_node& g, TNFrefCollectionItem& r) {
        LeCampos(Leitor, g, r, kNFref, Versao());
        // The content test looks at refNF, but the fields are read from the whole NFref, g.
        // Without the test, a producer's reference would also fill RefNF, since both have cUF,
        // serie and nNF.
        if (TemConteudo(ElementoXml(g, "refNF"))) LeCampos(Leitor, g, r.RefNF, kRefNF, Versao());
        if (TemConteudo(ElementoXml(g, "refNFP"))) LeCampos(Leitor, g, r.RefNFP, kRefNFP, Versao());
        LeCampos(Leitor, g, r.RefECF, kRefECF, Versao());
    });
}

void TNFeR::LerPartes(const pugi::xml_node& texto) {
    auto endereco = [this](const pugi::xml_node& g, TEndereco& e) {
        LeCampos(Leitor, g, e, kEndereco, Versao());
        // Code and name are defaulted separately: an address with a country name but no code keeps
        // its name and receives 1058.
        if (e.cPais == 0) e.cPais = 1058;
        if (e.xPais.isEmpty()) e.xPais = QStringLiteral("BRASIL");
    };
    if (const pugi::xml_node emitente = Topo("emit")) {
        LeCampos(Leitor, emitente, NFe.Emit, kEmit, Versao());
        // The address is read even when enderEmit is absent: every row then stores an empty value,
        // and the country defaults still apply.
        endereco(GrupoXml(emitente, "enderEmit"), NFe.Emit.EnderEmit);
    }
    if (const pugi::xml_node avulsa = Topo("avulsa")) LeCampos(Leitor, avulsa, NFe.Avulsa, kAvulsa, Versao());
    if (const pugi::xml_node dest = Topo("dest")) {
        LeCampos(Leitor, dest, NFe.Dest, kDest, Versao());
        endereco(GrupoXml(dest, "enderDest"), NFe.Dest.EnderDest);
    } else {
        // An NFC-e to a consumer who is not named.
        NFe.Dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    }
    // Naming TLocal makes the destination bind as a TLocal whatever its own class is, so both
    // places can share kLocal.
    if (const pugi::xml_node g = Topo("retirada")) LeCampos<TLocal>(Leitor, g, NFe.Retirada, kLocal, Versao());
    if (const pugi::xml_node g = Topo("entrega")) LeCampos<TLocal>(Leitor, g, NFe.Entrega, kLocal, Versao());
    // Called without a test, so the list is emptied even when the note has no autXML.
    LeLista(NFe.autXML, TodosDoTopo("autXML"),
            [this](const pugi::xml_node& g, TautXMLCollectionItem& a) { LeCampos(Leitor, g, a, kAutXML, Versao()); });
}

void TNFeR::LerItens(const pugi::xml_node& texto) {
    // The items are the det elements of infNFe, in document order, each
    // numbered by its nItem attribute or, in texts that write it so, by an
    // nItem element.
    NFe.Det.Clear();
    // Only direct children of infNFe count as items; a det nested elsewhere is not taken.
    for (pugi::xml_node det = infNFe_.first_child(); det; det = det.next_sibling()) {
        if (det.type() != pugi::node_element || std::strcmp(det.name(), "det") != 0) continue;
        TDetCollectionItem& item = NFe.Det.New();
        // One plan per item, dropped at the end of the pass. Place 0 is the det itself.
        const PlanoXml plano(det);
        const pugi::xml_attribute atributo = det.attribute("nItem");
        // A present attribute wins even if it is empty; that then counts as not an integer, and
        // the nItem element is not consulted.
        const QString numero = atributo ? QString::fromUtf8(atributo.value())
                                        : TLeitor::ConteudoXml(plano.No_(plano.Elemento(0, "nItem")));
        int n = 0;
        if (!InteiroDoTexto(numero, n)) {
            n = 0;
            // One bad number does not stop the read: the item is kept with 0, and the warning
            // records the text.
            Leitor.Aviso(QStringLiteral("nItem"), numero, QStringLiteral("número do item que não é inteiro: lido 0"));
        }
        // Set before LerProduto, which saves this number and puts it back.
        item.Prod.nItem = n;
        item.infAdProd = Leitor.ConverteNo(K::tcStr, "infAdProd", plano.No_(plano.Elemento(0, "infAdProd"))).texto;
        // The three groups are siblings, so a group found can be passed over whole instead of
        // being searched for the others.
        const SubgruposPlano grupos(plano, 0, {"prod", "imposto", "impostoDevol"}, false);
        // An absent group arrives as place -1, which the readers accept.
        LerProduto(plano, grupos.Primeiro("prod"), item);
        LerImpostos(plano, grupos.Primeiro("imposto"), grupos.Primeiro("impostoDevol"), item);
    }
}

void TNFeR::LerProduto(const PlanoXml& plano, int prod, TDetCollectionItem& item) {
    const double v = Versao();
    TProd& p = item.Prod;
    const int nItem = p.nItem;
    // An absent prod reads as empty values.
    LeCampos(Leitor, plano, prod, p, kProd, v);
    // The number comes from det and not from prod, so it is put back after the table; no row of
    // kProd can then change it.
    p.nItem = nItem;
    // A name asked of grupos below must be in this list, or it will seem absent. With prod absent
    // nothing is found, and the lists are still emptied.
    const SubgruposPlano grupos(plano, prod, {"NVE", "DI", "detExport", "rastro", "veicProd", "med", "arma", "comb"}, false);
    // The item's groups by their places, read into the items of a list.
    const auto lista = [&](auto& l, const char* nome, auto le) {
        l.Clear();
        for (const int g : grupos.Todos(nome)) le(g, l.New());
    };
    lista(p.NVE, "NVE", [&](int g, TNVECollectionItem& i) { LeCampos(Leitor, plano, g, i, kNVE, v); });
    lista(p.DI, "DI", [&](int g, TDICollectionItem& di) {
        LeCampos(Leitor, plano, g, di, kDI, v);
        // The adi elements are looked for in the tree, from the node of this DI, so each DI
        // receives only its own additions.
        LeLista(di.adi, plano[g].no, "adi", [&](const pugi::xml_node& a, TAdiCollectionItem& i) { LeCampos(Leitor, a, i, kAdi, v); });
    });
    lista(p.detExport, "detExport", [&](int g, TdetExportCollectionItem& e) {
        LeCampos(Leitor, plano, g, e, kDetExport, v);
        // Without exportInd these read empty.
        LeCampos(Leitor, plano, plano.Grupo(g, "exportInd"), e, kExportInd, v);
    });
    lista(p.rastro, "rastro", [&](int g, TRastroCollectionItem& r) { LeCampos(Leitor, plano, g, r, kRastro, v); });
    // Only the first veicProd is used, and without one the item's vehicle data stay as New() gave
    // them.
    if (const int veic = grupos.Primeiro("veicProd"); veic >= 0) LeCampos(Leitor, plano, veic, p.veicProd, kVeicProd, v);
    lista(p.med, "med", [&](int g, TmedCollectionItem& m) { LeCampos(Leitor, plano, g, m, kMed, v); });
    lista(p.arma, "arma", [&](int g, TarmaCollectionItem& a) { LeCampos(Leitor, plano, g, a, kArma, v); });
    if (const int comb = grupos.Primeiro("comb"); comb >= 0) {
        LeCampos(Leitor, plano, comb, p.comb, kComb, v);
        // The first UFCons of comb serves both; one inside ICMSCons wins there.
        p.comb.ICMSCons.UFcons = p.comb.UFcons;
        if (const int g = plano.Grupo(comb, "CIDE"); g >= 0) LeCampos(Leitor, plano, g, p.comb.CIDE, kCIDE, v);
        if (const int g = plano.Grupo(comb, "encerrante"); g >= 0) LeCampos(Leitor, plano, g, p.comb.encerrante, kEncerrante, v);
        if (const int g = plano.Grupo(comb, "ICMSComb"); g >= 0) LeCampos(Leitor, plano, g, p.comb.ICMS, kICMSComb, v);
        if (const int g = plano.Grupo(comb, "ICMSInter"); g >= 0) LeCampos(Leitor, plano, g, p.comb.ICMSInter, kICMSInter, v);
        // When ICMSCons exists, its table stores UFcons again, so the copy made above lasts only
        // in a comb without that group.
        if (const int g = plano.Grupo(comb, "ICMSCons"); g >= 0) LeCampos(Leitor, plano, g, p.comb.ICMSCons, kICMSCons, v);
    }
}

void TNFeR::LerImpostos(const PlanoXml& plano, int imposto, int devol, TDetCollectionItem& item) {
    const double v = Versao();
    TImposto& t = item.Imposto;
    // Outside the test below on purpose: with imposto at -1 the search gives -1, the node is null,
    // and the empty value is stored.
    t.vTotTrib = Leitor.ConverteNo(K::tcDe2, "vTotTrib", plano.No_(plano.Elemento(imposto, "vTotTrib"))).moeda;
    if (imposto >= 0) {
        // Here found groups are searched as well (last argument), because IPITrib and IPINT stand
        // inside IPI and would otherwise be stepped over.
        const SubgruposPlano grupos(plano, imposto,
                                    {"ICMS", "ICMSUFDest", "IPI", "IPITrib", "IPINT", "II", "PIS", "PISST", "COFINS",
                                     "COFINSST", "ISSQN"},
                                    true);
        if (const int icms = grupos.Primeiro("ICMS"); icms >= 0) {
            // The fields lie in a subgroup such as ICMS00, which the deeper search of LeCampos
            // reaches without knowing its name.
            LeCampos(Leitor, plano, icms, t.ICMS, kICMS, v);
            // Situation codes that share their two digits, told apart by
            // the group that carries them. ICMSPart goes first; either group
            // is looked for only when the code is one it changes.
            const TpcnCSTIcms cst = t.ICMS.CST;
            // Code 10 inside ICMSPart becomes cstPart10 and code 90 becomes cstPart90; inside any
            // other group they stay as read.
            if (cst == TpcnCSTIcms::cst10 || cst == TpcnCSTIcms::cst90) {
                if (plano.Grupo(icms, "ICMSPart") >= 0)
                    t.ICMS.CST = cst == TpcnCSTIcms::cst10 ? TpcnCSTIcms::cstPart10 : TpcnCSTIcms::cstPart90;
            } else if (cst == TpcnCSTIcms::cst41 || cst == TpcnCSTIcms::cst60) {
                // Code 41 inside ICMSST becomes cstRep41 and code 60 becomes cstRep60. If an
                // ICMSPart is present as well, it takes precedence and the code stays as read.
                if (plano.Grupo(icms, "ICMSPart") < 0 && plano.Grupo(icms, "ICMSST") >= 0)
                    t.ICMS.CST = cst == TpcnCSTIcms::cst41 ? TpcnCSTIcms::cstRep41 : TpcnCSTIcms::cstRep60;
            }
        }
        if (const int g = grupos.Primeiro("ICMSUFDest"); g >= 0) LeCampos(Leitor, plano, g, t.ICMSUFDest, kICMSUFDest, v);
        if (const int ipi = grupos.Primeiro("IPI"); ipi >= 0) {
            LeCampos(Leitor, plano, ipi, t.IPI, kIPI, v);
            // Kept as the original program wrote it: 53 (an exit code) for
            // entries and 03 (an entry code) for exits, when the item names
            // no situation of its own.
            t.IPI.CST = NFe.Ide.tpNF == TpcnTipoNFe::tnEntrada ? TpcnCstIpi::ipi53 : TpcnCstIpi::ipi03;
            // Both tables have a CST row, so either group replaces the default even when it
            // carries no CST element. If both groups are present, IPINT is read last and its code
            // stays.
            if (const int g = grupos.Primeiro("IPITrib"); g >= 0) LeCampos(Leitor, plano, g, t.IPI, kIPITrib, v);
            if (const int g = grupos.Primeiro("IPINT"); g >= 0) LeCampos(Leitor, plano, g, t.IPI, kIPINT, v);
        }
        // A tax the item lacks is not read at all, so its members stay as the new item was made.
        if (const int g = grupos.Primeiro("II"); g >= 0) LeCampos(Leitor, plano, g, t.II, kII, v);
        if (const int g = grupos.Primeiro("PIS"); g >= 0) LeCampos(Leitor, plano, g, t.PIS, kPIS, v);
        if (const int g = grupos.Primeiro("PISST"); g >= 0) LeCampos(Leitor, plano, g, t.PISST, kPISST, v);
        if (const int g = grupos.Primeiro("COFINS"); g >= 0) LeCampos(Leitor, plano, g, t.COFINS, kCOFINS, v);
        if (const int g = grupos.Primeiro("COFINSST"); g >= 0) LeCampos(Leitor, plano, g, t.COFINSST, kCOFINSST, v);
        if (const int g = grupos.Primeiro("ISSQN"); g >= 0) LeCampos(Leitor, plano, g, t.ISSQN, kISSQN, v);
    }
    if (devol >= 0) {
        // Both members are written only when impostoDevol is present, and vIPIDevol only when that
        // holds an IPI group.
        item.pDevol = Leitor.ConverteNo(K::tcDe2, "pDevol", plano.No_(plano.Elemento(devol, "pDevol"))).moeda;
        if (const int ipi = plano.Grupo(devol, "IPI"); ipi >= 0)
            item.vIPIDevol = Leitor.ConverteNo(K::tcDe2, "vIPIDevol", plano.No_(plano.Elemento(ipi, "vIPIDevol"))).moeda;
    }
}

void TNFeR::LerTotais(const pugi::xml_node& texto) {
    const double v = Versao();
    const pugi::xml_node total = Topo("total");
    // Without total the three groups are skipped together; with it, each is still optional and
    // read on its own.
    if (!total) return;
    if (const pugi::xml_node g = GrupoXml(total, "ICMSTot")) LeCampos(Leitor, g, NFe.Total.ICMSTot, kICMSTot, v);
    if (const pugi::xml_node g = GrupoXml(total, "ISSQNtot")) LeCampos(Leitor, g, NFe.Total.ISSQNtot, kISSQNtot, v);
    if (const pugi::xml_node g = GrupoXml(total, "retTrib")) LeCampos(Leitor, g, NFe.Total.retTrib, kRetTrib, v);
}

void TNFeR::LerTransporte(const pugi::xml_node& texto) {
    const double v = Versao();
    const pugi::xml_node transp = Topo("transp");
    if (!transp) return;
    TTransp& t = NFe.Transp;
    // Searches all of transp, so a row whose name also occurs in a deeper group would take that
    // value when transp has no such child of its own.
    LeCampos(Leitor, transp, t, kTransp, v);
    if (const pugi::xml_node g = GrupoXml(transp, "transporta")) LeCampos(Leitor, g, t.Transporta, kTransporta, v);
    if (const pugi::xml_node g = GrupoXml(transp, "retTransp")) {
        LeCampos(Leitor, g, t.retTransp, kRetTransp, v);
        // An integer from a text: one that is none (an absent one too)
        // stores 0 with a warning, and the rest of the note is read.
        const QString cMunFG = Leitor.rCampo(K::tcStr, g, "cMunFG").texto;
        // Stays 0 if the text is refused, and 0 is what is then stored.
        int n = 0;
        if (!InteiroDoTexto(cMunFG, n)) {
            n = 0;
            Leitor.Aviso(QStringLiteral("cMunFG"), cMunFG, QStringLiteral("município do transporte que não é inteiro: lido 0"));
        }
        t.retTransp.cMunFG = n;
    }
    if (const pugi::xml_node g = GrupoXml(transp, "veicTransp")) LeCampos(Leitor, g, t.veicTransp, kVeicTransp, v);
    // Emptied and refilled whenever transp exists, even with no trailer in it; without transp the
    // list is not touched.
    LeLista(t.Reboque, transp, "reboque", [&](const pugi::xml_node& g, TreboqueCollectionItem& r) { LeCampos(Leitor, g, r, kReboque, v); });
    LeLista(t.Vol, transp, "vol", [&](const pugi::xml_node& g, TVolCollectionItem& vol) {
        LeCampos(Leitor, g, vol, kVol, v);
        // Searched from the node of this volume, so the seals stay with the volume that carries
        // them.
        LeLista(vol.Lacres, g, "lacres", [&](const pugi::xml_node& l, TLacresCollectionItem& i) { LeCampos(Leitor, l, i, kLacres, v); });
    });
}

void TNFeR::LerCobrancaEPagamentos(const pugi::xml_node& texto) {
    const double v = Versao();
    if (const pugi::xml_node cobr = Topo("cobr")) {
        if (const pugi::xml_node fat = GrupoXml(cobr, "fat")) LeCampos(Leitor, fat, NFe.Cobr.Fat, kFat, v);
        // Within cobr the instalments are replaced even when there are none; without cobr the
        // earlier list stays.
        LeLista(NFe.Cobr.Dup, cobr, "dup", [&](const pugi::xml_node& g, TDupCollectionItem& d) { LeCampos(Leitor, g, d, kDup, v); });
    }
    // Below version 3 payments are not read, and NFe.pag is not emptied either.
    if (v < 3) return;
    // 3.10 repeats pag; 4.00 holds the detPag elements in pag, with the
    // change given.
    std::vector<pugi::xml_node> pagamentos = TodosDoTopo("pag");
    if (v >= 4) {
        // The change is taken from the first pag only, while the payments below are gathered from
        // all of them.
        if (!pagamentos.empty()) NFe.pag.vTroco = Leitor.rCampo(K::tcDe2, pagamentos.front(), "vTroco").moeda;
        std::vector<pugi::xml_node> detalhes;
        for (const pugi::xml_node& pag : pagamentos)
            for (const pugi::xml_node& d : GruposXml(pag, "detPag")) detalhes.push_back(d);
        // After the swap both layouts go through the same list reading. Two pag in 3.10 give two
        // items, and so does one pag with two detPag in 4.00.
        pagamentos.swap(detalhes);
    }
    LeLista(NFe.pag, pagamentos, [&](const pugi::xml_node& g, TpagCollectionItem& p) {
        LeCampos(Leitor, g, p, kPag, v);
        // Optional: a payment without card keeps the card members that its new item came with.
        if (const pugi::xml_node card = GrupoXml(g, "card")) LeCampos(Leitor, card, p, kCard, v);
    });
}

void TNFeR::LerFechamento(const pugi::xml_node& texto, const pugi::xml_node& protNFe) {
    const double v = Versao();
    if (const pugi::xml_node g = Topo("infIntermed")) LeCampos(Leitor, g, NFe.infIntermed, kInfIntermed, v);
    if (const pugi::xml_node infAdic = Topo("infAdic")) {
        TInfAdic& a = NFe.InfAdic;
        LeCampos(Leitor, infAdic, a, kInfAdic, v);
        LeLista(a.obsCont, infAdic, "obsCont", [&](const pugi::xml_node& g, TobsContCollectionItem& o) {
            // An observation's name is an attribute and its text a child element, so neither this
            // list nor the next uses a table.
            o.xCampo = TLeitor::rAtributo(g, "xCampo");
            o.xTexto = Leitor.rCampo(K::tcStr, g, "xTexto").texto;
        });
        LeLista(a.obsFisco, infAdic, "obsFisco", [&](const pugi::xml_node& g, TobsFiscoCollectionItem& o) {
            o.xCampo = TLeitor::rAtributo(g, "xCampo");
            o.xTexto = Leitor.rCampo(K::tcStr, g, "xTexto").texto;
        });
        LeLista(a.procRef, infAdic, "procRef", [&](const pugi::xml_node& g, TprocRefCollectionItem& p) { LeCampos(Leitor, g, p, kProcRef, v); });
    }
    if (const pugi::xml_node g = Topo("exporta")) LeCampos(Leitor, g, NFe.exporta, kExporta, v);
    if (const pugi::xml_node g = Topo("compra")) LeCampos(Leitor, g, NFe.compra, kCompra, v);
    if (const pugi::xml_node cana = Topo("cana")) {
        LeCampos(Leitor, cana, NFe.cana, kCana, v);
        // Each supply has its day in an attribute and its quantity in an element, so the two are
        // read separately into the same item.
        LeLista(NFe.cana.fordia, cana, "forDia", [&](const pugi::xml_node& g, TForDiaCollectionItem& f) {
            const QString dia = TLeitor::rAtributo(g, "dia");
            int n = 0;
            if (!InteiroDoTexto(dia, n)) {
                n = 0;
                // As with the item number, a bad day is stored as 0 and noted, and the remaining
                // days are still read.
                Leitor.Aviso(QStringLiteral("dia"), dia, QStringLiteral("dia do fornecimento que não é inteiro: lido 0"));
            }
            f.dia = n;
            LeCampos(Leitor, g, f, kForDia, v);
        });
        LeLista(NFe.cana.deduc, cana, "deduc", [&](const pugi::xml_node& g, TDeducCollectionItem& d) { LeCampos(Leitor, g, d, kDeduc, v); });
    }
    if (const pugi::xml_node g = Topo("infRespTec")) LeCampos(Leitor, g, NFe.infRespTec, kInfRespTec, v);

    // The signature, always: a note without one stores empty texts.
    const pugi::xml_node assinatura = texto.child("Signature");
    // Signature stands beside infNFe, not in it, so it is taken from NFe directly and not through
    // Topo.
    NFe.signature.URI = TLeitor::rAtributo(GrupoXml(assinatura, "Reference"), "URI");
    NFe.signature.DigestValue = Leitor.rCampo(K::tcStr, assinatura, "DigestValue").texto;
    NFe.signature.SignatureValue = Leitor.rCampo(K::tcStr, assinatura, "SignatureValue").texto;
    NFe.signature.X509Certificate = Leitor.rCampo(K::tcStr, assinatura, "X509Certificate").texto;

    // Also a sibling of infNFe, hence looked for among the children of NFe.
    if (const pugi::xml_node g = texto.child("infNFeSupl")) {
        LeCampos(Leitor, g, NFe.infNFeSupl, kInfNFeSupl, v);
        QString& qr = NFe.infNFeSupl.qrCode;
        // The parser already removes real CDATA marks, so these are found only when they were
        // written as escaped text. "<![CDATA[abc]]>" becomes "abc"; the opening mark is 9
        // characters long and the closing one 3.
        const qsizetype i = qr.indexOf(QLatin1String("<![CDATA["));
        if (i >= 0) qr.remove(i, 9);
        // Searched after the opening mark is gone, and independently of it: a closing mark alone
        // is removed too. Only the first of each is taken out.
        const qsizetype f = qr.indexOf(QLatin1String("]]>"));
        if (f >= 0) qr.remove(f, 3);
    }
    // The protocol comes from the caller, since it stands outside the NFe element that the other
    // sections read.
    if (const pugi::xml_node g = protNFe) LeCampos(Leitor, g, NFe.procNFe, kProtNFe, v);
}

// ==================================================================== model

void TNFe::SetXMLString(const QString& Texto) {
    // The reader works directly on this object, so nothing is copied back. If LerXml raises, what
    // was read up to then stays in the note, and the exception goes on to the caller.
    TNFeR leitor(*this);
    leitor.Leitor.Arquivo = Texto;
    leitor.LerXml();
}

}  // namespace lumarquete
