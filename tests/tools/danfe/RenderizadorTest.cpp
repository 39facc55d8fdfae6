// The renderers' side: their shared settings, their half of the binding with
// the NF-e document component, the base print operations, and the settings
// the main window stores for the component and both renderers.
#include "tools/danfe/report/LmqDFeReport.h"
#include "tools/danfe/report/LmqNFeDANFCEClass.h"
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace lumarquete;

// Runs f and hands back the text of the ELmqNFeException it throws, decoded from UTF-8 so accented
// messages compare correctly. When nothing is thrown the result is a marker text, so a missing
// error fails the comparison and shows why. Exceptions of other types are not caught here and
// reach the test framework.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const ELmqNFeException& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

// A renderer that records whether the cancelled mark was on while it
// printed, and may fail.
class RenderizadorTeste : public TLmqDFeDANFeReport {
public:
    // Everything is recorded before the possible throw, so a failing print still counts in
    // impressoes and still shows the state of the cancelled mark at that moment.
    void ImprimirDANFE(const TNFe* NFe) override {
        canceladaAoImprimir = Cancelada();
        ultima = NFe;
        ++impressoes;
        if (falha) throw ELmqNFeException(QStringLiteral("sem impressora"));
    }
    bool falha = false;
    bool canceladaAoImprimir = false;
    // Starts as a non-null marker that is only compared, never dereferenced. A null note received
    // later can then be told apart from a renderer that was never called.
    const TNFe* ultima = reinterpret_cast<const TNFe*>(1);
    int impressoes = 0;
};

// A renderer fresh from its constructor, bound to nothing. The margins, decimal places, masks and
// logo settings checked here are the same values TheWindowsSettings expects after the window's
// configuration has run.
TEST(Renderizador, StartingSettings) {
    TLmqDFeDANFeReport r;
    EXPECT_DOUBLE_EQ(r.MargemInferior(), 8.0);
    EXPECT_DOUBLE_EQ(r.MargemSuperior(), 8.0);
    EXPECT_DOUBLE_EQ(r.MargemEsquerda(), 6.0);
    EXPECT_DOUBLE_EQ(r.MargemDireita(), 5.1);
    EXPECT_EQ(r.CasasDecimais().Formato, TDetFormato::tdetInteger);
    EXPECT_EQ(r.CasasDecimais().qCom(), 2);
    EXPECT_EQ(r.CasasDecimais().vUnCom(), 2);
    EXPECT_EQ(r.CasasDecimais().MaskqCom, QStringLiteral(",0.00"));
    EXPECT_EQ(r.CasasDecimais().MaskvUnCom, QStringLiteral(",0.00"));
    const TExpandeLogoMarcaConfig& l = r.ExpandeLogoMarcaConfig();
    EXPECT_EQ(l.Altura + l.Esquerda + l.Topo + l.Largura, 0);
    EXPECT_FALSE(l.Dimensionar);
    EXPECT_TRUE(l.Esticar);
    EXPECT_FALSE(r.ExpandeLogoMarca);
    EXPECT_EQ(r.Sistema, QStringLiteral("Projeto Lumarquete"));
    EXPECT_EQ(r.NumCopias(), 1);
    EXPECT_TRUE(r.MostraPreview);
    EXPECT_FALSE(r.MostraSetup);
    EXPECT_TRUE(r.MostraStatus);
    EXPECT_EQ(r.NovaEscala, 96);
    EXPECT_TRUE(r.NomeDocumento().isEmpty());
    EXPECT_TRUE(r.QuebraLinhaEmDetalhamentos);
    EXPECT_TRUE(r.ImprimeTotalLiquido);
    EXPECT_EQ(r.ImprimeTributos, TpcnTributos::trbNormal);
    EXPECT_EQ(r.ExibeInforAdicProduto, TinfAdcProd::infDescricao);
    EXPECT_TRUE(r.ImprimeInfContr);
    EXPECT_FALSE(r.ImprimeCodigoEan);
    EXPECT_EQ(r.TipoDANFE(), TpcnTipoImpressao::tiRetrato);
    EXPECT_EQ(r.LmqNFe(), nullptr);
    EXPECT_FALSE(r.Cancelada());
}

// Each input goes to both setters because their upper limits differ: quantities stop at 4 places,
// unit values at 10. So 7 becomes 4 and stays 7, 12 becomes 4 and 10, and -1 becomes 0 in both.
// The limits themselves, 0, 4 and 10, are accepted unchanged.
TEST(Renderizador, DecimalPlacesKeptInRange) {
    struct Caso {
        int dado, qCom, vUnCom;
    } casos[] = {{7, 4, 7}, {-1, 0, 0}, {12, 4, 10}, {3, 3, 3}, {4, 4, 4}, {10, 4, 10}, {0, 0, 0}};
    for (const Caso& c : casos) {
        TCasasDecimais d;
        d.SetqCom(c.dado);
        d.SetvUnCom(c.dado);
        EXPECT_EQ(d.qCom(), c.qCom) << c.dado;
        EXPECT_EQ(d.vUnCom(), c.vUnCom) << c.dado;
    }
}

// A negative count is dropped, not clamped: after 3, setting -2 leaves 3. Zero is a valid count
// and is stored.
TEST(Renderizador, CopiesIgnoreNegativeCounts) {
    TLmqDFeDANFeReport r;
    r.SetNumCopias(3);
    r.SetNumCopias(-2);
    EXPECT_EQ(r.NumCopias(), 3);
    r.SetNumCopias(0);
    EXPECT_EQ(r.NumCopias(), 0);
}

TEST(Renderizador, PdfFolderAndDocumentName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString t = dir.path();
    {
        // A name with a folder and no extension: the folder moves over.
        TLmqDFeDANFeReport r;
        // The surrounding blanks are trimmed first, then the text is split at its last delimiter:
        // the folder goes to PathPDF, and "nota" gets ".pdf" because it has no extension.
        r.SetNomeDocumento(QStringLiteral("  ") + t + QStringLiteral("/a/nota "));
        EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/a/"));
        EXPECT_EQ(r.NomeDocumento(), QStringLiteral("nota.pdf"));
        // A name that already has its extension keeps it, upper case included. As it carries no
        // folder, the one stored by the previous call stays.
        r.SetNomeDocumento(QStringLiteral("NOTA.PDF"));
        EXPECT_EQ(r.NomeDocumento(), QStringLiteral("NOTA.PDF"));
        EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/a/"));
        // Empty and blank texts change nothing.
        for (const QString& vazio : {QString(), QStringLiteral("   ")}) {
            // Both the null and the blank text are tried on both setters, against the name and
            // folder left by the calls above.
            r.SetNomeDocumento(vazio);
            r.SetPathPDF(vazio);
            EXPECT_EQ(r.NomeDocumento(), QStringLiteral("NOTA.PDF"));
            EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/a/"));
        }
    }
    {
        // A full file name: its folder stays, its name becomes the document's.
        TLmqDFeDANFeReport r;
        // The extension decides how the text is read: "b.pdf" has one, so the text is split into
        // folder and document name.
        r.SetPathPDF(t + QStringLiteral("/a/b.pdf"));
        EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/a/"));
        EXPECT_EQ(r.NomeDocumento(), QStringLiteral("b.pdf"));
        // A folder without extension gets its closing delimiter.
        r.SetPathPDF(t + QStringLiteral("/c"));
        EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/c/"));
        EXPECT_EQ(r.NomeDocumento(), QStringLiteral("b.pdf"));
        // A last folder with a dot counts as a file name.
        r.SetPathPDF(t + QStringLiteral("/d.e"));
        // The text is split before "d.e", so the folder becomes its parent and the document name
        // set earlier is replaced.
        EXPECT_EQ(r.PathPDF(), t + QStringLiteral("/"));
        EXPECT_EQ(r.NomeDocumento(), QStringLiteral("d.e"));
    }
    // Without a folder: "pdf/" in the program folder, where the user's data
    // is, not beside the executable.
    const testsupport::ProgramFolder programa;
    TLmqDFeDANFeReport semPasta;
    // The default folder is worked out without any earlier call to SetPathPDF. The second check
    // makes sure it does not come from the executable's own directory.
    EXPECT_EQ(semPasta.PathPDF(), programa.path() + QStringLiteral("/pdf/"));
    EXPECT_NE(semPasta.PathPDF(), QCoreApplication::applicationDirPath() + QStringLiteral("/pdf/"));
}

// With the separator on, the PDF folder gains the sub-folders the bound
// component's file settings ask for, from the first note of its set.
TEST(Renderizador, PdfSubFolderFollowsTheComponentsFileSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString t = dir.path() + QStringLiteral("/pdf/");
    TLmqNFe lmq;
    TLmqNFeDANFEClass r;
    r.SetPathPDF(t);
    r.UsaSeparadorPathPDF = true;
    // Unbound, and bound to an empty set: the folder as stored.
    EXPECT_EQ(r.PathPDF(), t);
    // Binding alone adds nothing: the sub-folders need a note to take their values from, and the
    // set is still empty.
    r.SetLmqNFe(&lmq);
    EXPECT_EQ(r.PathPDF(), t);

    // A reference to the note inside the component's set, so each later change to it is seen by
    // the next PathPDF call without binding again.
    TNFe& nfe = lmq.NotasFiscais().Add().NFe;
    nfe.Ide.modelo = 55;
    // Day 5 and month 7 differ on purpose: a mix-up of the two would show in the folder names, and
    // the "05" expected further down is the day, not the month.
    nfe.Ide.dEmi = 43651.5;  // 05/07/2019 12:00
    nfe.Emit.CNPJCPF = QStringLiteral("55773964000164");
    nfe.Emit.IE = QStringLiteral("187.006.530.115");
    TLmqNFe::TConfiguracoes::TArquivos& a = lmq.Configuracoes().Arquivos;
    a.EmissaoPathNFe = true;
    a.SepararPorCNPJ = true;
    a.SepararPorIE = true;
    a.SepararPorAno = true;
    a.SepararPorMes = true;
    EXPECT_EQ(r.PathPDF(), t + QStringLiteral("55773964000164/187006530115/2019/07/"));

    // The literal names the note's model; model 0 takes the component's own.
    a.SepararPorCNPJ = a.SepararPorIE = a.SepararPorMes = false;
    // With the month off and the day on, the date part becomes year and day, "2019/05/".
    a.SepararPorDia = true;
    a.AdicionarLiteral = true;
    // Model 0 gives "NFe" here because the component is still set to that model. Model 59 has no
    // literal, so its folder ends after the date part.
    struct {
        int modelo;
        const char* pasta;
    } const casos[] = {{55, "2019/05/NFe/"}, {65, "2019/05/NFCe/"}, {0, "2019/05/NFe/"}, {59, "2019/05/"}};
    for (const auto& c : casos) {
        nfe.Ide.modelo = c.modelo;
        EXPECT_EQ(r.PathPDF(), t + QString::fromUtf8(c.pasta)) << c.modelo;
    }
    // Only a note without a model of its own follows this setting, hence model 0 now gives "NFCe"
    // where it gave "NFe" above.
    lmq.Configuracoes().ModeloDF = TpcnModeloDF::moNFCe;
    nfe.Ide.modelo = 0;
    EXPECT_EQ(r.PathPDF(), t + QStringLiteral("2019/05/NFCe/"));

    // Without the issue date, the folders are today's.
    a.EmissaoPathNFe = false;
    a.AdicionarLiteral = false;
    // The month folder is still switched off, so today's path also has just year and day.
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(r.PathPDF(), t + hoje.toString(QStringLiteral("yyyy/dd/")));

    // Without the separator the folder stays as stored.
    r.UsaSeparadorPathPDF = false;
    // The component's settings are still on, so the switch alone decides. It also shows that the
    // sub-folders are added on reading and never written into the stored folder.
    EXPECT_EQ(r.PathPDF(), t);
}

TEST(Renderizador, QuantitiesAndUnitValuesInBrazilianForm) {
    // The machine's locale plays no part.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // forcar asks for the decimal places even when the quantity is whole: 3 gives "3" without it
    // and "3,00" with it. Unit values have no such choice and show their places in every row. With
    // tdetMascara the mask decides the places, not casas: two places and the mask ",0.0000" give
    // "2,0000".
    struct Caso {
        TDetFormato formato;
        int casas;
        QString mascara;
        double valor;
        bool forcar;
        QString quantidade, valorUnitario;
    } casos[] = {
        {TDetFormato::tdetInteger, 2, {}, 3, false, "3", "3,00"},
        {TDetFormato::tdetInteger, 2, {}, 3, true, "3,00", "3,00"},
        {TDetFormato::tdetInteger, 2, {}, 1234.5, false, "1.234,50", "1.234,50"},
        {TDetFormato::tdetInteger, 2, {}, 1234.5, true, "1.234,50", "1.234,50"},
        // A negative fraction takes the shortest form.
        {TDetFormato::tdetInteger, 2, {}, -1.5, false, "-1,5", "-1,50"},
        {TDetFormato::tdetInteger, 3, {}, 1.2345, true, "1,235", "1,235"},
        // No decimal places: the mask "0", rounded half away from zero.
        {TDetFormato::tdetInteger, 0, {}, 2.5, true, "3", "3"},
        {TDetFormato::tdetMascara, 2, ",0.0000", 2, true, "2,0000", "2,0000"},
        {TDetFormato::tdetMascara, 2, ",0.0000", 2, false, "2", "2,0000"},
    };
    for (const Caso& c : casos) {
        // A new renderer for each row, so no setting carries over from the row before.
        TLmqDFeDANFeReport r;
        r.CasasDecimais().Formato = c.formato;
        r.CasasDecimais().SetqCom(c.casas);
        r.CasasDecimais().SetvUnCom(c.casas);
        r.CasasDecimais().MaskqCom = c.mascara;
        r.CasasDecimais().MaskvUnCom = c.mascara;
        EXPECT_EQ(r.FormatarQuantidade(c.valor, c.forcar), c.quantidade) << c.valor << " " << c.forcar;
        EXPECT_EQ(r.FormatarValorUnitario(c.valor), c.valorUnitario) << c.valor;
    }
    // Currency from its exact digits.
    EXPECT_EQ(FormatarMoeda(Moeda{23450, -4}), QStringLiteral("2,35"));
    // The first member is the digits and the second the power of ten: -12345678 with -4 is
    // -1234.5678, which the three-place mask rounds to -1.234,568.
    EXPECT_EQ(FormatarMoeda(Moeda{-12345678, -4}, QStringLiteral(",0.000")), QStringLiteral("-1.234,568"));
    // The default locale belongs to the whole process, so it is put back for tests that run
    // afterwards.
    QLocale::setDefault(QLocale::system());
}

TEST(Renderizador, QrCodeBitmapOnePixelPerModule) {
    // The image starts with another size and colour, so the checks below prove that painting
    // replaces both instead of drawing over what was there.
    QImage b(100, 50, QImage::Format_RGB32);
    b.fill(Qt::red);
    PintarQRCode(QStringLiteral("A"), b, TQrEncoding::qrUTF8NoBOM);
    // One letter fits the smallest symbol, 21 modules a side; one pixel of quiet zone on each side
    // makes 23. The size must hold before any pixel is read, hence the assertion that stops the
    // test.
    ASSERT_EQ(b.size(), QSize(23, 23));
    // The quiet zone is white all round, the finder pattern starts one
    // pixel in; nothing but black and white.
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(b.pixel(i, 0), qRgb(255, 255, 255)) << i;
        EXPECT_EQ(b.pixel(i, 22), qRgb(255, 255, 255)) << i;
        EXPECT_EQ(b.pixel(0, i), qRgb(255, 255, 255)) << i;
        EXPECT_EQ(b.pixel(22, i), qRgb(255, 255, 255)) << i;
    }
    // The top left finder pattern covers pixels 1 to 7: its outer ring is black at (1,1) and
    // (7,7), the ring inside it is white at (2,2), and its centre is black at (4,4). The last two
    // points are the outer corners of the top right and bottom left patterns, which would move if
    // the symbol were shifted or scaled.
    EXPECT_EQ(b.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(7, 7), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(21, 1), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(1, 21), qRgb(0, 0, 0));
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            ASSERT_TRUE(b.pixel(x, y) == qRgb(0, 0, 0) || b.pixel(x, y) == qRgb(255, 255, 255));

    // The payload's encoding reaches the symbol.
    QImage utf8, latin1, automatico;
    // The accented letters take two bytes each in UTF-8 and one in ISO 8859-1, so the two symbols
    // hold different data. Plain ASCII text could not show the difference.
    PintarQRCode(QStringLiteral("ação"), utf8, TQrEncoding::qrUTF8NoBOM);
    PintarQRCode(QStringLiteral("ação"), latin1, TQrEncoding::qrISO88591);
    PintarQRCode(QStringLiteral("ação"), automatico, TQrEncoding::qrAuto);
    EXPECT_NE(utf8, latin1);
    // For this text the automatic choice gives the same symbol as UTF-8 without a byte order mark.
    EXPECT_EQ(utf8, automatico);
}

// Both sides hold a pointer to each other, and a component names one renderer at a time. Whichever
// side starts the binding, both pointers must change together, and the renderer that loses its
// place must be cleared too.
TEST(Renderizador, BindingFromEitherSide) {
    TLmqNFe lmq;
    RenderizadorTeste retrato, cupom;
    cupom.SetLmqNFe(&lmq);
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    // The portrait renderer bound while the receipt renderer is: the receipt
    // renderer names no component.
    lmq.SetDANFE(&retrato);
    EXPECT_EQ(retrato.LmqNFe(), &lmq);
    EXPECT_EQ(cupom.LmqNFe(), nullptr);
    // Binding the receipt renderer again restores the first state.
    lmq.SetDANFE(&cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    EXPECT_EQ(retrato.LmqNFe(), nullptr);
    // A renderer moved to another component: the first names none.
    TLmqNFe outro;
    // Moving touches three objects: the old component lets go, the new one names the renderer, and
    // the renderer names the new one.
    cupom.SetLmqNFe(&outro);
    EXPECT_EQ(lmq.DANFE(), nullptr);
    EXPECT_EQ(outro.DANFE(), &cupom);
    cupom.SetLmqNFe(nullptr);
    EXPECT_EQ(outro.DANFE(), nullptr);
}

TEST(Renderizador, TheNFeAndNFCeBasesTakeTurnsOnTheComponent) {
    TLmqNFe lmq;
    TLmqNFeDANFCEClass cupom;
    cupom.SetLmqNFe(&lmq);
    {
        TLmqNFeDANFEClass retrato;
        retrato.SetLmqNFe(&lmq);
        EXPECT_EQ(lmq.DANFE(), &retrato);
        EXPECT_EQ(cupom.LmqNFe(), nullptr);
        // The message carries the name of the class actually bound, here the NF-e one, although
        // the operation comes from the shared base.
        EXPECT_EQ(Mensagem([&] { lmq.NotasFiscais().Imprimir(); }),
                  QStringLiteral("ImprimirDANFE não implementado em: TLmqNFeDANFEClass"));
        cupom.SetLmqNFe(&lmq);
        EXPECT_EQ(lmq.DANFE(), &cupom);
        EXPECT_EQ(retrato.LmqNFe(), nullptr);
        // Bound again so that the renderer is the current one when the block ends and destroys it.
        retrato.SetLmqNFe(&lmq);
    }
    // The component is left with no renderer. The receipt renderer, displaced before, does not
    // come back by itself.
    EXPECT_EQ(lmq.DANFE(), nullptr);
    // The cancelled print goes through ImprimirDANFE, so that is the name in the message. It also
    // gets there with no component bound.
    EXPECT_EQ(Mensagem([&] { cupom.ImprimirDANFECancelado(); }),
              QStringLiteral("ImprimirDANFE não implementado em: TLmqNFeDANFCEClass"));
    EXPECT_FALSE(cupom.Cancelada());
}

// Covers both orders of destruction: first the component goes while the renderer lives on, then
// the renderer goes while the component lives on. Each destructor must clear the other side's
// pointer, or the survivor would keep the address of a dead object.
TEST(Renderizador, EitherSideDestroyedLeavesTheOtherNamingNone) {
    RenderizadorTeste r;
    {
        TLmqNFe lmq;
        lmq.SetDANFE(&r);
        ASSERT_EQ(r.LmqNFe(), &lmq);
    }
    EXPECT_EQ(r.LmqNFe(), nullptr);

    TLmqNFe lmq;
    {
        auto passageiro = std::make_unique<RenderizadorTeste>();
        passageiro->SetLmqNFe(&lmq);
        ASSERT_EQ(lmq.DANFE(), passageiro.get());
    }
    EXPECT_EQ(lmq.DANFE(), nullptr);
    // Printing after the renderer is gone gives a plain error, since the component sees that none
    // is bound.
    EXPECT_EQ(Mensagem([&] { lmq.NotasFiscais().Imprimir(); }), QStringLiteral("Componente DANFE não associado."));
}

TEST(Renderizador, BasePrintingAndTheCancelledMark) {
    TLmqNFe lmq;
    TLmqDFeDANFeReport base;
    lmq.SetDANFE(&base);
    EXPECT_EQ(Mensagem([&] { lmq.NotasFiscais().Imprimir(); }),
              QStringLiteral("ImprimirDANFE não implementado em: TLmqDFeDANFeReport"));
    EXPECT_EQ(Mensagem([&] { base.ImprimirDANFECancelado(); }),
              QStringLiteral("ImprimirDANFE não implementado em: TLmqDFeDANFeReport"));
    // The mark is put on only for the length of the print and comes off even when the print
    // throws.
    EXPECT_FALSE(base.Cancelada());

    RenderizadorTeste r;
    r.SetLmqNFe(&lmq);
    lmq.NotasFiscais().Imprimir();
    // Printing the whole set passes a null note to the renderer. The field's non-null starting
    // value makes this a real check.
    EXPECT_EQ(r.ultima, nullptr);
    EXPECT_FALSE(r.canceladaAoImprimir);
    r.ImprimirDANFECancelado();
    EXPECT_TRUE(r.canceladaAoImprimir);
    EXPECT_FALSE(r.Cancelada());
    r.falha = true;
    // Cleared because the previous call left it true; the check below must see the value recorded
    // by the failing print.
    r.canceladaAoImprimir = false;
    EXPECT_EQ(Mensagem([&] { r.ImprimirDANFECancelado(); }), QStringLiteral("sem impressora"));
    EXPECT_TRUE(r.canceladaAoImprimir);
    EXPECT_FALSE(r.Cancelada());
    // One print of the set and two cancelled ones; the one that failed counts because the counter
    // goes up before the throw.
    EXPECT_EQ(r.impressoes, 3);

    // Every other print operation of the base names itself.
    QBuffer saida;
    // Each name is paired with the call that must report it, so an operation passing its work to
    // another one would show the wrong name in its message.
    const std::pair<QString, std::function<void()>> operacoes[] = {
        {"ImprimirDANFEResumido", [&] { base.ImprimirDANFEResumido(); }},
        {"ImprimirDANFEPDF", [&] { base.ImprimirDANFEPDF(); }},
        {"StreamDANFEPDF", [&] { base.StreamDANFEPDF(saida); }},
        {"ImprimirDANFEResumidoPDF", [&] { base.ImprimirDANFEResumidoPDF(); }},
        {"ImprimirEVENTO", [&] { base.ImprimirEVENTO(); }},
        {"ImprimirEVENTOPDF", [&] { base.ImprimirEVENTOPDF(); }},
        {"ImprimirINUTILIZACAO", [&] { base.ImprimirINUTILIZACAO(); }},
        {"ImprimirINUTILIZACAOPDF", [&] { base.ImprimirINUTILIZACAOPDF(); }},
    };
    for (const auto& [nome, f] : operacoes)
        EXPECT_EQ(Mensagem(f), nome + QStringLiteral(" não implementado em: TLmqDFeDANFeReport"));
}

TEST(Renderizador, TheWindowsSettings) {
    TLmqNFe lmq;
    RenderizadorTeste retrato, cupom;
    // Settings changed beforehand all come back to the window's.
    lmq.Configuracoes().UF = QStringLiteral("RJ");
    lmq.Configuracoes().Ambiente = TpcnTipoAmbiente::taProducao;
    lmq.Configuracoes().ModeloDF = TpcnModeloDF::moNFCe;
    lmq.Configuracoes().CSC = QStringLiteral("segredo");
    // The other renderer is bound first, so the configuration has to replace it and not just fill
    // an empty place.
    lmq.SetDANFE(&retrato);
    // Every value set here differs from the one expected afterwards, so a setting the
    // configuration skips cannot pass by already being right.
    for (RenderizadorTeste* r : {&retrato, &cupom}) {
        r->Sistema.clear();
        r->SetMargemInferior(1);
        r->SetMargemSuperior(2);
        r->SetMargemEsquerda(3);
        r->SetMargemDireita(4);
        r->CasasDecimais().Formato = TDetFormato::tdetMascara;
        r->CasasDecimais().SetqCom(4);
        r->CasasDecimais().SetvUnCom(10);
        r->CasasDecimais().MaskqCom = QStringLiteral("0");
        r->CasasDecimais().MaskvUnCom = QStringLiteral("0");
        r->ExpandeLogoMarcaConfig() = TExpandeLogoMarcaConfig{1, 2, 3, 4, true, false};
    }
    // The component comes first, then the portrait renderer, then the receipt renderer. The order
    // of the last two matters, because the last one ends up bound.
    ConfiguraLmqNFeDaJanela(lmq, retrato, cupom);

    const TLmqNFe::TConfiguracoes& c = lmq.Configuracoes();
    // The names between percent signs are stored as they are; nothing is filled in at this point.
    EXPECT_EQ(c.FormatoAlerta, QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    EXPECT_EQ(c.UF, QStringLiteral("SP"));
    EXPECT_EQ(c.Ambiente, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(c.ModeloDF, TpcnModeloDF::moNFe);
    EXPECT_EQ(c.VersaoDF, TpcnVersaoDF::ve400);
    EXPECT_EQ(c.FormaEmissao, TpcnTipoEmissao::teNormal);
    EXPECT_EQ(c.VersaoQRCode, TpcnVersaoQrCode::veqr200);
    EXPECT_TRUE(c.CSC.isEmpty());
    EXPECT_TRUE(c.IdCSC.isEmpty());
    EXPECT_EQ(c.AguardarConsultaRet, 0);
    EXPECT_EQ(c.QuebradeLinha, QStringLiteral("|"));
    EXPECT_EQ(c.IdCSRT, 0);
    // The receipt renderer is the one bound.
    EXPECT_EQ(lmq.DANFE(), &cupom);
    EXPECT_EQ(cupom.LmqNFe(), &lmq);
    EXPECT_EQ(retrato.LmqNFe(), nullptr);
    for (const RenderizadorTeste* r : {&retrato, &cupom}) {
        // Checks only that the cleared text was filled again, not what it says.
        EXPECT_FALSE(r->Sistema.isEmpty());
        EXPECT_DOUBLE_EQ(r->MargemInferior(), 8.0);
        EXPECT_DOUBLE_EQ(r->MargemSuperior(), 8.0);
        EXPECT_DOUBLE_EQ(r->MargemEsquerda(), 6.0);
        EXPECT_DOUBLE_EQ(r->MargemDireita(), 5.1);
        EXPECT_EQ(r->CasasDecimais().Formato, TDetFormato::tdetInteger);
        EXPECT_EQ(r->CasasDecimais().qCom(), 2);
        EXPECT_EQ(r->CasasDecimais().vUnCom(), 2);
        EXPECT_EQ(r->CasasDecimais().MaskqCom, QStringLiteral(",0.00"));
        EXPECT_EQ(r->CasasDecimais().MaskvUnCom, QStringLiteral(",0.00"));
        const TExpandeLogoMarcaConfig& l = r->ExpandeLogoMarcaConfig();
        EXPECT_EQ(l.Altura, 0);
        EXPECT_EQ(l.Esquerda, 0);
        EXPECT_EQ(l.Topo, 0);
        EXPECT_EQ(l.Largura, 0);
        EXPECT_FALSE(l.Dimensionar);
        EXPECT_TRUE(l.Esticar);
    }
    // family() gives the name asked for, so the check does not depend on the font being installed.
    // pixelSize() would be -1 for a font sized in points, so this also fixes the unit.
    const QFont f = FonteLinhaItemDaJanela();
    EXPECT_EQ(f.family(), QStringLiteral("Lucida Console"));
    EXPECT_EQ(f.pixelSize(), 9);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_FALSE(f.underline());
}

}  // namespace
