// The NF-e object model: start values and constructor defaults, the layout
// version, the owning lists, deep copies, the vehicle fuel description and
// the decimal text to currency conversion. Expected values are written out
// by hand from the layout's groups and defaults.
#include "tools/danfe/nfe/lmqNFe.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

// Quotes the text, so an empty string or a trailing space is visible in a failure message.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fb {
static void PrintTo(const Decimal& d, std::ostream* os) { *os << d.value << "e" << d.scale; }
}  // namespace fb

using namespace lumarquete;

namespace {

// Scoped enums neither convert to int nor print by themselves. Comparing ordinals also pins the
// position of a value: reordering an enum breaks the tables below.
template <typename E>
constexpr int ord(E e) {
    return static_cast<int>(e);
}

// An amount given in ten-thousandths.
Moeda m(std::int64_t decimosMilesimos) { return Moeda{decimosMilesimos, -4}; }

// One row of a table of checks. Both numbers are long long so that codes, counts and enum ordinals
// fit the same table.
struct Caso {
    const char* campo;
    long long lido;
    long long esperado;
};

// Takes the array by reference so its length is deduced. EXPECT lets the remaining rows run after
// a mismatch, and the label tells them apart, since they share this source line.
template <std::size_t N>
void confere(const Caso (&casos)[N]) {
    for (const Caso& c : casos) EXPECT_EQ(c.lido, c.esperado) << c.campo;
}

}  // namespace

// ---------------------------------------------------------------------------
// Start values

TEST(ModeloNFeInicio, NewDocumentHoldsTheDefaults) {
    // A const object also shows that these readers and Count() work without write access.
    const TNFe n;
    EXPECT_EQ(n.infNFe.Versao(), 2.0);
    EXPECT_EQ(n.infNFe.VersaoStr(), QStringLiteral("versao=\"2.00\""));
    EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(n.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
    // Only the issuer's and recipient's addresses start with a country; pick-up and delivery start
    // empty, so a writer can tell that they were not filled in.
    EXPECT_EQ(n.Retirada.xPais, QString());
    EXPECT_EQ(n.Entrega.xPais, QString());
    EXPECT_EQ(n.pag.vTroco, m(0));
    EXPECT_EQ(n.Total.ICMSTot.vNF, m(0));
    // The enum name in a label is the value expected at that ordinal: crtRegimeNormal, for
    // instance, is the third value of its enum and so 2.
    const Caso casos[] = {
        {"Emit.EnderEmit.cPais", n.Emit.EnderEmit.cPais, 1058},
        {"Dest.EnderDest.cPais", n.Dest.EnderDest.cPais, 1058},
        {"Retirada.cPais", n.Retirada.cPais, 0},
        {"Entrega.cPais", n.Entrega.cPais, 0},
        {"Emit.CRT crtRegimeNormal", ord(n.Emit.CRT), 2},
        {"Ide.tpEmis teNormal", ord(n.Ide.tpEmis), 0},
        {"Ide.tpAmb taProducao", ord(n.Ide.tpAmb), 0},
        {"Ide.tpNF tnEntrada", ord(n.Ide.tpNF), 0},
        {"Ide.indPag ipVista", ord(n.Ide.indPag), 0},
        {"Dest.indIEDest inContribuinte", ord(n.Dest.indIEDest), 0},
        {"Transp.modFrete mfContaEmitente", ord(n.Transp.modFrete), 0},
        {"Total.ISSQNtot.cRegTrib RTISSMicroempresaMunicipal", ord(n.Total.ISSQNtot.cRegTrib), 0},
        {"procNFe.tpAmb", ord(n.procNFe.tpAmb), 0},
        {"Det.Count", n.Det.Count(), 0},
        {"pag.Count", n.pag.Count(), 0},
        {"autXML.Count", n.autXML.Count(), 0},
        {"Ide.NFref.Count", n.Ide.NFref.Count(), 0},
        {"Transp.Vol.Count", n.Transp.Vol.Count(), 0},
        {"Transp.Reboque.Count", n.Transp.Reboque.Count(), 0},
        {"Cobr.Dup.Count", n.Cobr.Dup.Count(), 0},
        {"InfAdic.obsCont.Count", n.InfAdic.obsCont.Count(), 0},
        {"cana.fordia.Count", n.cana.fordia.Count(), 0},
    };
    confere(casos);
    // An address made alone starts empty: the defaults are the document's.
    const TenderEmit solto;
    // The same address type starts at 0 here but at 1058 inside a document, so the default is set
    // by the owner and not by the address.
    EXPECT_EQ(solto.cPais, 0);
    EXPECT_EQ(solto.xPais, QString());
}

// Items are made through their lists' New(), the way they come into a document, and read through
// the references it returns.
TEST(ModeloNFeInicio, NewItemPaymentAndVolumeHoldTheirDefaults) {
    TNFe n;
    const TDetCollectionItem& d = n.Det.New();
    const TpagCollectionItem& p = n.pag.New();
    const TVolCollectionItem& v = n.Transp.Vol.New();
    const TNFrefCollectionItem& r = n.Ide.NFref.New();
    const TComb& c = d.Prod.comb;
    // Three defaults here are not zero: indEscala 2, the payment's indPag 3 and tBand 255. Zero
    // would already mean a real choice, as with the document's own indPag, where 0 is ipVista.
    const Caso casos[] = {
        {"Prod.indEscala ieNenhum", ord(d.Prod.indEscala), 2},
        {"Prod.IndTot itSomaTotalNFe", ord(d.Prod.IndTot), 0},
        {"ICMS.CST cst00", ord(d.Imposto.ICMS.CST), 0},
        {"ICMS.orig oeNacional", ord(d.Imposto.ICMS.orig), 0},
        {"ICMS.CSOSN csosnVazio", ord(d.Imposto.ICMS.CSOSN), 0},
        {"ICMS.motDesICMSST mdiTaxi", ord(d.Imposto.ICMS.motDesICMSST), 0},
        {"ISSQN.indISSRet iirSim", ord(d.Imposto.ISSQN.indISSRet), 0},
        {"ISSQN.indIncentivo iiSim", ord(d.Imposto.ISSQN.indIncentivo), 0},
        {"ISSQN.cSitTrib ISSQNcSitTribVazio", ord(d.Imposto.ISSQN.cSitTrib), 0},
        {"IPI.CST ipi00", ord(d.Imposto.IPI.CST), 0},
        {"PIS.CST pis01", ord(d.Imposto.PIS.CST), 0},
        {"COFINS.CST cof01", ord(d.Imposto.COFINS.CST), 0},
        {"veicProd.condVeic cvAcabado", ord(d.Prod.veicProd.condVeic), 0},
        {"Prod.DI.Count", d.Prod.DI.Count(), 0},
        {"Prod.NVE.Count", d.Prod.NVE.Count(), 0},
        {"Prod.detExport.Count", d.Prod.detExport.Count(), 0},
        {"Prod.rastro.Count", d.Prod.rastro.Count(), 0},
        {"Prod.med.Count", d.Prod.med.Count(), 0},
        {"Prod.arma.Count", d.Prod.arma.Count(), 0},
        {"comb.encerrante.nBico", c.encerrante.nBico, 0},
        {"pag indPag ipNenhum", ord(p.indPag), 3},
        {"pag tBand 255", ord(p.tBand), 255},
        {"pag tPag fpDinheiro", ord(p.tPag), 0},
        {"pag tpIntegra tiNaoInformado", ord(p.tpIntegra), 0},
        {"Vol.Lacres.Count", v.Lacres.Count(), 0},
        {"NFref.RefECF.modelo ECFModRefVazio", ord(r.RefECF.modelo), 0},
        {"NFref.RefNF.nNF", r.RefNF.nNF, 0},
    };
    confere(casos);
    EXPECT_EQ(p.vPag, m(0));
    // The five fuel groups exist and hold zeros.
    const Moeda zerosComb[] = {c.CIDE.qBCProd, c.CIDE.vCIDE, c.ICMS.vBCICMS, c.ICMS.vICMSST,
                               c.ICMSInter.vICMSSTDest, c.ICMSCons.vICMSSTCons, c.encerrante.vEncFin};
    // Moeda amounts do not fit the integer table, so they are checked in a loop and the index
    // names the one that failed.
    for (std::size_t i = 0; i < std::size(zerosComb); ++i) EXPECT_EQ(zerosComb[i], m(0)) << "fuel amount " << i;
    EXPECT_EQ(c.ICMSCons.UFcons, QString());
}

// ---------------------------------------------------------------------------
// Layout version

TEST(ModeloNFeVersao, StoredVersionAndItsAttributeText) {
    // A version of zero or less reads back as 2.0; a positive one is kept. The attribute has two
    // decimals and a point: 3.1 gives 3.10.
    const struct {
        double gravada;
        double lida;
        const char* atributo;
    } casos[] = {
        {0, 2.0, "versao=\"2.00\""},   {-1, 2.0, "versao=\"2.00\""}, {4, 4.0, "versao=\"4.00\""},
        {3.1, 3.1, "versao=\"3.10\""}, {2, 2.0, "versao=\"2.00\""},  {10.5, 10.5, "versao=\"10.50\""},
    };
    for (const auto& c : casos) {
        TInfNFe i;
        i.SetVersao(c.gravada);
        // Exact equality is right for these doubles: the value read is the one stored, with no
        // arithmetic in between.
        EXPECT_EQ(i.Versao(), c.lida) << c.gravada;
        EXPECT_EQ(i.VersaoStr(), QString::fromLatin1(c.atributo)) << c.gravada;
    }
}

TEST(ModeloNFeVersao, CopyStoresTheReadVersion) {
    // Never given a version, so it reads as 2.0 by default.
    TInfNFe semVersao;
    semVersao.ID = QStringLiteral("NFe35200114200166000187550010000000071123456780");
    TInfNFe copia;
    // Starting the target at 4 shows that Assign overwrites its version even when the source never
    // had one set.
    copia.SetVersao(4);
    copia.Assign(semVersao);
    EXPECT_EQ(copia.ID, semVersao.ID);
    EXPECT_EQ(copia.Versao(), 2.0);
    EXPECT_EQ(copia.VersaoStr(), QStringLiteral("versao=\"2.00\""));
    TNFe a, b;
    b.infNFe.SetVersao(3.1);
    a.Assign(b);
    EXPECT_EQ(a.infNFe.VersaoStr(), QStringLiteral("versao=\"3.10\""));
}

// ---------------------------------------------------------------------------
// Owning lists

namespace {

// Counts the living objects of its class, so a test sees what a list frees.
struct Contado {
    static int vivos;
    int marca = 0;
    Contado() { ++vivos; }
    // Copies must count as well, because their destructors will subtract; otherwise vivos would
    // drop below zero after Assign.
    Contado(const Contado& s) : marca(s.marca) { ++vivos; }
    // Assignment makes no new object, so it leaves the counter alone.
    Contado& operator=(const Contado&) = default;
    ~Contado() { --vivos; }
};
int Contado::vivos = 0;

}  // namespace

// Valid positions run from 0 to Count() - 1. Anything else throws and is neither clamped nor
// answered with a new item.
TEST(ModeloNFeListas, PositionsOutsideTheListRaise) {
    TDetCollection vazia;
    EXPECT_THROW(vazia.Items(0), std::out_of_range);
    EXPECT_THROW(vazia.Items(-1), std::out_of_range);
    // Writing at Count() does not append; an empty list grows through New or Add.
    EXPECT_THROW(vazia.SetItems(0, std::make_unique<TDetCollectionItem>()), std::out_of_range);
    TVolCollection vol;
    vol.New().qVol = 1;
    vol.Add().qVol = 2;
    EXPECT_THROW(vol.Items(vol.Count()), std::out_of_range);
    EXPECT_THROW(vol.Items(-1), std::out_of_range);
    EXPECT_EQ(vol.Items(1).qVol, 2);
    // The const overload is separate code, so it needs its own range check.
    const TVolCollection& lido = vol;
    EXPECT_THROW(lido.Items(2), std::out_of_range);
}

TEST(ModeloNFeListas, AddAndNewAppendOneItemWithItsDefaults) {
    TpagCollection pag;
    pag.New().vPag = m(100000);
    TpagCollectionItem& segundo = pag.Add();
    EXPECT_EQ(pag.Count(), 2);
    // Comparing addresses shows that Add returns the stored item itself, so what a caller writes
    // through the reference lands in the list.
    EXPECT_EQ(&pag.Items(1), &segundo);
    EXPECT_EQ(ord(segundo.indPag), ord(TpcnIndicadorPagamento::ipNenhum));
    EXPECT_EQ(ord(segundo.tBand), 255);
    EXPECT_EQ(pag.Items(0).vPag, m(100000));
    TDetCollection det;
    det.Add();
    EXPECT_EQ(det.Count(), 1);
    EXPECT_EQ(ord(det.Items(0).Prod.indEscala), ord(TpcnIndEscala::ieNenhum));
}

TEST(ModeloNFeListas, ListOwnsAndFreesItsItems) {
    // The counter is static and outlives a test, so it starts from zero here.
    Contado::vivos = 0;
    {
        // The inner block ends the life of both lists before the last count is read.
        TLmqObjectList<Contado> lista;
        lista.New().marca = 1;
        lista.New().marca = 2;
        lista.New().marca = 3;
        ASSERT_EQ(Contado::vivos, 3);
        // Writing Items[1] frees the item it replaces and keeps the new one.
        auto novo = std::make_unique<Contado>();
        novo->marca = 20;
        lista.SetItems(1, std::move(novo));
        // Four objects existed for a moment: three in the list and the new one. Back at three, the
        // replaced item was freed once and the new one not copied.
        EXPECT_EQ(Contado::vivos, 3);
        EXPECT_EQ(lista.Items(1).marca, 20);
        EXPECT_EQ(lista.Items(0).marca, 1);
        EXPECT_EQ(lista.Items(2).marca, 3);
        // A write outside the range changes nothing in the list.
        EXPECT_THROW(lista.SetItems(3, std::make_unique<Contado>()), std::out_of_range);
        EXPECT_EQ(lista.Count(), 3);
        EXPECT_EQ(Contado::vivos, 3);
        // Assign frees the old items and makes copies of the source's.
        TLmqObjectList<Contado> outra;
        outra.New().marca = 7;
        lista.Assign(outra);
        EXPECT_EQ(lista.Count(), 1);
        EXPECT_EQ(lista.Items(0).marca, 7);
        EXPECT_NE(&lista.Items(0), &outra.Items(0));
        // One item in each list. Before Assign there were four, so the three old items of lista
        // are gone and one copy was made.
        EXPECT_EQ(Contado::vivos, 2);
        // Copying a list onto itself must not free the items first: a clear followed by a copy
        // would leave it empty.
        lista.Assign(lista);
        EXPECT_EQ(lista.Count(), 1);
        lista.Clear();
        // The survivor belongs to outra.
        EXPECT_EQ(Contado::vivos, 1);
        // Leaves an item in the list, so the zero after the block tests freeing by the destructor
        // and not just by Clear.
        lista.New();
    }
    EXPECT_EQ(Contado::vivos, 0);
}

// ---------------------------------------------------------------------------
// Copies

TEST(ModeloNFeCopia, CopySharesNothingWithItsSource) {
    // On the heap so that the source can be destroyed while the copy lives on; a shared pointer
    // inside the copy would then dangle.
    auto b = std::make_unique<TNFe>();
    b->Ide.nNF = 71;
    b->Emit.xNome = QStringLiteral("EMPRESA B");
    TDetCollectionItem& item = b->Det.New();
    item.Prod.xProd = QStringLiteral("PARAFUSO");
    // 25000 ten-thousandths, a quantity of 2.5.
    item.Prod.qCom = m(25000);
    TDICollectionItem& di = item.Prod.DI.New();
    di.nDi = QStringLiteral("DI-1");
    di.adi.New().nAdicao = 1;
    TVolCollectionItem& vol = b->Transp.Vol.New();
    vol.Lacres.New().nLacre = QStringLiteral("L-1");
    b->Ide.NFref.New().RefNF.nNF = 12;
    b->Total.ICMSTot.vNF = m(999990000);
    b->pag.vTroco = m(50000);

    TNFe a;
    a.Det.New();
    a.Det.New();  // the copy replaces what the target held
    a.Assign(*b);
    // Change every list of the copy.
    a.Det.Items(0).Prod.xProd = QStringLiteral("PORCA");
    a.Det.Items(0).Prod.DI.Items(0).adi.Items(0).nAdicao = 2;
    // Grows a list three levels down in the copy: its count must become 2 while the source's stays
    // 1.
    a.Det.Items(0).Prod.DI.Items(0).adi.New();
    a.Transp.Vol.Items(0).Lacres.Items(0).nLacre = QStringLiteral("L-2");
    a.Ide.NFref.Items(0).RefNF.nNF = 13;
    EXPECT_EQ(b->Det.Items(0).Prod.xProd, QStringLiteral("PARAFUSO"));
    EXPECT_EQ(b->Det.Items(0).Prod.DI.Items(0).adi.Items(0).nAdicao, 1);
    EXPECT_EQ(b->Det.Items(0).Prod.DI.Items(0).adi.Count(), 1);
    EXPECT_EQ(b->Transp.Vol.Items(0).Lacres.Items(0).nLacre, QStringLiteral("L-1"));
    EXPECT_EQ(b->Ide.NFref.Items(0).RefNF.nNF, 12);

    b.reset();  // the copy stays whole without its source
    EXPECT_EQ(a.Det.Count(), 1);
    EXPECT_EQ(a.Ide.nNF, 71);
    EXPECT_EQ(a.Emit.xNome, QStringLiteral("EMPRESA B"));
    // Never set in this test, so 1058 is the issuer default carried through the copy.
    EXPECT_EQ(a.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(a.Det.Items(0).Prod.qCom, m(25000));
    EXPECT_EQ(a.Det.Items(0).Prod.DI.Items(0).nDi, QStringLiteral("DI-1"));
    EXPECT_EQ(a.Det.Items(0).Prod.DI.Items(0).adi.Count(), 2);
    EXPECT_EQ(a.Transp.Vol.Items(0).Lacres.Items(0).nLacre, QStringLiteral("L-2"));
    EXPECT_EQ(a.Total.ICMSTot.vNF, m(999990000));
    EXPECT_EQ(a.pag.vTroco, m(50000));

    // Copying by value does the same.
    TNFe c = a;
    c.Det.Items(0).Prod.xProd = QStringLiteral("ARRUELA");
    EXPECT_EQ(a.Det.Items(0).Prod.xProd, QStringLiteral("PORCA"));
}

TEST(ModeloNFeCopia, WritingAListPropertyCopiesTheGivenList) {
    TNFe n;
    TDupCollection dup;
    dup.New().nDup = QStringLiteral("001");
    // Plain assignment to the member. The later edit to "999" and the extra item touch just the
    // local list.
    n.Cobr.Dup = dup;
    dup.Items(0).nDup = QStringLiteral("999");
    dup.New();
    EXPECT_EQ(n.Cobr.Dup.Count(), 1);
    EXPECT_EQ(n.Cobr.Dup.Items(0).nDup, QStringLiteral("001"));
    TLacresCollection lacres;
    lacres.New().nLacre = QStringLiteral("A");
    TVolCollectionItem vol;
    vol.Lacres = lacres;
    // Emptying the source frees its items, which the volume must not share.
    lacres.Clear();
    EXPECT_EQ(vol.Lacres.Count(), 1);
}

TEST(ModeloNFeCopia, IcmsCopiesEveryField) {
    // Every field set to a value of its own, none the start value.
    TICMS b;
    b.orig = TpcnOrigemMercadoria::oeEstrangeiraAdquiridaBrasil;
    b.CST = TpcnCSTIcms::cst60;
    b.CSOSN = TpcnCSOSNIcms::csosn500;
    b.modBC = TpcnDeterminacaoBaseIcms::dbiValorOperacao;
    b.modBCST = TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    b.UFST = QStringLiteral("SP");
    b.motDesICMS = TpcnMotivoDesoneracaoICMS::mdiSuframa;
    b.motDesICMSST = TpcnMotivoDesoneracaoICMS::mdiOutros;
    // Pointers to members let the writing loop and the checking loop walk the same fields by the
    // same index.
    Moeda TICMS::*const valores[] = {
        &TICMS::pRedBC,      &TICMS::vBC,         &TICMS::pICMS,       &TICMS::vICMS,
        &TICMS::pMVAST,      &TICMS::pRedBCST,    &TICMS::vBCST,       &TICMS::pICMSST,
        &TICMS::vICMSST,     &TICMS::pBCOp,       &TICMS::vBCSTRet,    &TICMS::vICMSSTRet,
        &TICMS::pCredSN,     &TICMS::vCredICMSSN, &TICMS::vBCSTDest,   &TICMS::vICMSSTDest,
        &TICMS::vICMSDeson,  &TICMS::vICMSOp,     &TICMS::pDif,        &TICMS::vICMSDif,
        &TICMS::vBCFCP,      &TICMS::pFCP,        &TICMS::vFCP,        &TICMS::vBCFCPST,
        &TICMS::pFCPST,      &TICMS::vFCPST,      &TICMS::vBCFCPSTRet, &TICMS::pFCPSTRet,
        &TICMS::vFCPSTRet,   &TICMS::pST,         &TICMS::pRedBCEfet,  &TICMS::vBCEfet,
        &TICMS::pICMSEfet,   &TICMS::vICMSEfet,   &TICMS::vICMSSubstituto, &TICMS::vICMSSTDeson,
        &TICMS::vFCPDif,     &TICMS::vFCPEfet,    &TICMS::pFCPDif,
    };
    // 8 fields above plus 39 amounts: 47.
    static_assert(std::size(valores) == 39);
    // Each amount differs from the others and from zero: 10001 for the first, 390039 for the last.
    // Two fields swapped in the copy fail as surely as one left out.
    for (std::size_t i = 0; i < std::size(valores); ++i) b.*valores[i] = m(10001 * static_cast<std::int64_t>(i + 1));

    TImposto destino;
    destino.ICMS.Assign(b);
    const TICMS& a = destino.ICMS;
    // Literal ordinals, none of them 0, so a field that the copy skipped would show its start
    // value.
    const Caso casos[] = {
        {"orig", ord(a.orig), 2},          {"CST", ord(a.CST), 9},
        {"CSOSN", ord(a.CSOSN), 9},        {"modBC", ord(a.modBC), 3},
        {"modBCST", ord(a.modBCST), 4},    {"motDesICMS", ord(a.motDesICMS), 6},
        {"motDesICMSST", ord(a.motDesICMSST), 8},
    };
    confere(casos);
    EXPECT_EQ(a.UFST, QStringLiteral("SP"));
    for (std::size_t i = 0; i < std::size(valores); ++i)
        EXPECT_EQ(a.*valores[i], m(10001 * static_cast<std::int64_t>(i + 1))) << "amount " << i;
    // The last three, named.
    EXPECT_EQ(a.vFCPDif, m(370037));
    EXPECT_EQ(a.vFCPEfet, m(380038));
    EXPECT_EQ(a.pFCPDif, m(390039));
}

// Covers the fuel and vehicle groups nested in a product, the two product enums and a list,
// through one Assign.
TEST(ModeloNFeCopia, ProductKeepsFuelAndVehicleFields) {
    TProd b;
    b.comb.pGLP = m(605000);
    b.comb.pGNn = m(201000);
    b.comb.pGNi = m(194000);
    b.comb.vPart = m(45678);
    b.comb.cProdANP = 210203001;
    b.comb.encerrante.nBico = 3;
    b.comb.ICMSCons.UFcons = QStringLiteral("MG");
    b.veicProd.tpComb = QStringLiteral("16");
    // Seven decimals: the unit price is a double, because an amount in ten-thousandths would keep
    // just 1.2346.
    b.vUnCom = 1.2345678;
    // Both enums leave their start values (0 and 2) for 1 and 0, so a skipped copy cannot look
    // right.
    b.IndTot = TpcnIndicadorTotal::itNaoSomaTotalNFe;
    b.indEscala = TpcnIndEscala::ieRelevante;
    b.NVE.New().NVE = QStringLiteral("AA0001");
    TProd a;
    a.Assign(b);
    EXPECT_EQ(a.comb.pGLP, m(605000));
    EXPECT_EQ(a.comb.pGNn, m(201000));
    EXPECT_EQ(a.comb.pGNi, m(194000));
    EXPECT_EQ(a.comb.vPart, m(45678));
    EXPECT_EQ(a.comb.cProdANP, 210203001);
    EXPECT_EQ(a.comb.encerrante.nBico, 3);
    EXPECT_EQ(a.comb.ICMSCons.UFcons, QStringLiteral("MG"));
    // Read through the description, which shows that tpComb arrived and that the copy can still
    // look it up.
    EXPECT_EQ(a.veicProd.CombDescricao(), QStringLiteral("16 - ALCOOL/GASOLINA"));
    EXPECT_EQ(a.vUnCom, 1.2345678);
    EXPECT_EQ(ord(a.IndTot), 1);
    EXPECT_EQ(ord(a.indEscala), 0);
    ASSERT_EQ(a.NVE.Count(), 1);
    EXPECT_EQ(a.NVE.Items(0).NVE, QStringLiteral("AA0001"));
}

TEST(ModeloNFeCopia, PaymentListCopiesChangeFirst) {
    // The change, vTroco, belongs to the list and not to a payment, so it must travel even when
    // there are no items to copy.
    TpagCollection vazia;
    vazia.vTroco = m(50000);
    TpagCollection destino;
    destino.New().vPag = m(10000);
    destino.Assign(vazia);
    EXPECT_EQ(destino.vTroco, m(50000));
    // The payment that the target held is dropped, not kept beside the copied change.
    EXPECT_EQ(destino.Count(), 0);

    TNFe n;
    n.pag = vazia;  // writing the property copies by the same Assign
    EXPECT_EQ(n.pag.vTroco, m(50000));
    TpagCollection comItem;
    TpagCollectionItem& p = comItem.New();
    p.tPag = TpcnFormaPagamento::fpCartaoCredito;
    p.tBand = TpcnBandeiraCartao::bcElo;
    p.vPag = m(1234500);
    // The copy constructor is the third way to copy, after Assign and operator=.
    const TpagCollection copia(comItem);
    EXPECT_EQ(copia.vTroco, m(0));
    ASSERT_EQ(copia.Count(), 1);
    EXPECT_EQ(ord(copia.Items(0).tBand), ord(TpcnBandeiraCartao::bcElo));
    EXPECT_EQ(copia.Items(0).vPag, m(1234500));
    EXPECT_EQ(ord(copia.Items(0).indPag), ord(TpcnIndicadorPagamento::ipNenhum));
}

// ---------------------------------------------------------------------------
// Vehicle fuel description

TEST(ModeloNFeVeiculo, FuelCodeDescription) {
    // The code is read as a whole number and shown with two digits, so "2" and "02" agree. A text
    // that is no known code comes back as it was given: 19, 0, -2, the empty text, X and 2.5.
    const struct {
        const char* tpComb;
        const char* descricao;
    } casos[] = {
        {"02", "02 - GASOLINA"},          {"2", "02 - GASOLINA"},
        {"1", "01 - ALCOOL"},             {"18", "18 - GASOLINA/ELETRICO"},
        {"11", "11 - VIDE/CAMPO/OBSERVACAO"}, {"99", "99"},
        {"19", "19"},                     {"0", "0"},
        {"-2", "-2"},                     {"", ""},
        {"X", "X"},                       {"2.5", "2.5"},
    };
    for (const auto& c : casos) {
        TveicProd v;
        v.tpComb = QString::fromLatin1(c.tpComb);
        EXPECT_EQ(v.CombDescricao(), QString::fromLatin1(c.descricao)) << c.tpComb;
    }
}

// ---------------------------------------------------------------------------
// Decimal text to currency

TEST(ModeloNFeMoeda, DecimalTextsReadAsCurrencyRoundingHalfToEven) {
    // The result counts ten-thousandths in 64 bits, so the limits are INT64_MAX and INT64_MIN over
    // 10000. Those two rows have 19 digits, more than a double holds, so they pass only if the
    // digits are read exactly. The exponent applies before rounding: 1.5E2 is 150, stored as
    // 1500000.
    const struct {
        const char* texto;
        std::int64_t decimosMilesimos;
    } casos[] = {
        {"1.23456", 12346},    // sixth digit above half
        {"0.00005", 0},        // exactly half, fourth decimal 0 stays even
        {"0.00015", 2},        // exactly half, 1 goes up to 2
        {"0.00025", 2},        // exactly half, 2 stays
        {"0.000250001", 3},    // a digit past the half goes up
        {"18.123456", 181235}, // 5 followed by 6 is above half
        {"-0.00005", 0},
        {"-0.00015", -2},
        {"-1.23454", -12345},
        {"999999999999.99", 9999999999999900},
        {"12", 120000},
        {"+3.5", 35000},
        {".5", 5000},
        {"5.", 50000},
        {"007.1000", 71000},
        {"1.5E2", 1500000},
        {"25e-5", 2},          // 0.00025
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"0.000049999", 0},
    };
    for (const auto& c : casos) {
        // Starts with a value and scale that no row expects, so both must be written by the call.
        Moeda v{-1, 0};
        ASSERT_TRUE(TextoDecimalParaMoeda(QString::fromLatin1(c.texto), v)) << c.texto;
        EXPECT_EQ(v.value, c.decimosMilesimos) << c.texto;
        EXPECT_EQ(v.scale, -4) << c.texto;
    }
}

// The range is lopsided by one unit: 922337203685477.5808 is refused, though the same digits with
// a minus sign are accepted above. The whole text must be a number with a decimal point; spaces
// are not trimmed, and an exponent needs digits.
TEST(ModeloNFeMoeda, TextsBeyondTheRangeOrNotNumbersAreRefused) {
    const char* const casos[] = {
        "123456789012345678",
        "922337203685477.5808",   // one past the largest
        "922337203685477.58075",  // rounds up past the largest
        "-922337203685477.5809",
        "1E20",
        "",
        "-",
        ".",
        "1,5",
        "1.2.3",
        " 1.5",
        "1.5 ",
        "abc",
        "1E",
        "1E+",
        "0x10",
    };
    for (const char* t : casos) {
        // A refused text must leave the caller's amount as it was; 77 would be lost if a partial
        // result were written before the check.
        Moeda v{77, -4};
        EXPECT_FALSE(TextoDecimalParaMoeda(QString::fromLatin1(t), v)) << t;
        EXPECT_EQ(v.value, 77) << t << " changed the value";
    }
}
