// The controls of other windows that reach the audit query window: each
// opens its page, the MVA pickers write the chosen code into their boxes and
// nothing after a cancel, and the audit register window's UF and CFOP
// buttons use the query window's pickers once they are plugged in.

#include "ConsultasAuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "records/TInfServico.h"
#include "audit/Triagemconsultas.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "registers/TFrCadastros.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace consultasteste;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

}  // namespace

class LancadoresConsultas : public ConsultasAuditoria {
protected:
    void TearDown() override {
        delete FrCadProd;
        delete FrConsultas2;
        TFrCadastros::EscolheCfopConsulta = {};
        TFrCadastros::SelecionaUfConsulta = {};
        delete FrCadastros;
        ConsultasAuditoria::TearDown();
    }
    // The page the window shows, closed at once by the user.
    QString PaginaAberta(const std::function<void()>& aciona) {
        QString pagina;
        Mostrando([&] {
            QWidget* p = Pagina();
            pagina = p == janela->TabSheet(TFrConsultas::Inicio)
                         ? QStringLiteral("<início>")
                         : janela->findChild<QLabel*>(QStringLiteral("LabelTitulo") + p->objectName().mid(8))->text();
            janela->reject();
        });
        mostrou = false;
        aciona();
        EXPECT_TRUE(mostrou);
        return pagina;
    }
};

TEST_F(LancadoresConsultas, EveryLauncherOfTheWorkbenchOpensItsPage) {
    TabelasImportadas();
    const struct {
        const char* handler;  // a menu entry, or a button of the workbench
        const char* pagina;
    } casos[] = {
        {"JaneladeConsultas1Click", "<início>"},
        {"ItensdeEntrada1Click", "ÍTENS DE ENTRADAS - TODOS DE TODAS AS NOTAS CADASTRADAS"},
        {"ConsultaTabelasXmlsImportadas1Click", "TABELAS XML´s IMPORTADAS"},
        {"OSContrtibuintes1Click", "Consulta Ordens de Serviços"},
        {"TabelasOSImportados1Click", "TABELAS OS´s IMPORTADAS"},
        {"TabelasZUFImportadas1Click", "TABELAS ZUF´s IMPORTADAS"},
        {"AudNotasFiscaisdeEntrada1Click", "NOTAS FISCAIS DE ENTRADA - AUDITORIA"},
        {"ItensdeProdutos4Click", "Consulta Cadastro de produtos"},
        {"GruposdeProdutos3Click", "Consulta Cadastro de grupos de produtos"},
        {"ItensdeEntradasProdutos1Click", "ÍTENS DE ENTRADAS - TODOS"},
        {"ItensProdutosAgrupados1Click", "ÍTENS DE ENTRADAS - AGRUPADOS"},
        {"ItensdeEntradascomMVAAtribuido1Click", "Itens de entrada com mva"},
        {"Button159", "Itens de entrada com mva"},
        {"DAEsdeAntecipaoPARCIAL1Click", "DAES DE PAGAMENTO DE ANTECIPAÇÃO PARCIAL"},
        {"CalculaSimplesNacional1Click", "CALCULA SIMPLES NACIONAL"},
    };
    Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    servico.PeriodoAnos = QStringLiteral("2010, 2011");
    for (const auto& c : casos) {
        QAction* a = w->AcaoMenu(QLatin1String(c.handler));
        auto* b = a ? nullptr : w->findChild<QPushButton*>(QLatin1String(c.handler));
        ASSERT_TRUE(a || b) << c.handler;
        EXPECT_TRUE(a ? a->isEnabled() : b->isEnabled()) << c.handler;
        EXPECT_EQ(PaginaAberta([&] { a ? a->trigger() : b->click(); }), U(c.pagina)) << c.handler;
        EXPECT_TRUE(Erros().isEmpty()) << c.handler << ": " << Erros().join('\n').toStdString();
    }
    // The register entry of the same caption under "Cadastros" is the
    // register window's own launcher.
    EXPECT_TRUE(w->AcaoMenu(QStringLiteral("GruposdeProdutos1Click"))->isEnabled());
    EXPECT_TRUE(w->AcaoMenu(QStringLiteral("ItensdeProdutos3Click"))->isEnabled());
}

TEST_F(LancadoresConsultas, TheProductRegistersQueriesOpenTheirPages) {
    TFrCadProd& cadastro = JanelaSobDemanda(FrCadProd);
    const struct {
        const char* botao;
        const char* pagina;
    } casos[] = {
        {"Button8", "Cadastro de produtos com respectivos vínculos a produtos de fornecedores"},
        {"Button9", "produtos de fornecedores não vinculado a produto deste aplicativo"},
        {"Button36", "Consulta Cadastro de grupos de produtos"},
    };
    for (const auto& c : casos) {
        auto* b = cadastro.findChild<QPushButton*>(QLatin1String(c.botao));
        ASSERT_TRUE(b && b->isEnabled()) << c.botao;
        EXPECT_EQ(PaginaAberta([b] { b->click(); }), U(c.pagina)) << c.botao;
    }
    // "Produtos Sem Grupos" and "Produtos S/Grupo": the second query
    // window's page of products without a group.
    TFrConsultas2& consultas2 = JanelaConsultas2();
    for (const char* nome : {"Button35", "Button34"}) {
        int mostras = 0;
        consultas2.MostraModal = [&] {
            ++mostras;
            return 2;
        };
        auto* b = cadastro.findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_TRUE(b && b->isEnabled()) << nome;
        b->click();
        EXPECT_EQ(mostras, 1) << nome;
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The MVA pickers by entry date of other windows: the chosen MVA (sub-item
// 41, FEIJAO CARIOCA at 40 %) goes into their boxes; a cancel leaves them.
TEST_F(LancadoresConsultas, TheMvaPickersOfOtherWindowsWriteTheChosenCodeAndNothingOnCancel) {
    Mvas();
    TFrCadProd& cadastro = JanelaSobDemanda(FrCadProd);
    TFrEditaNotaEnt editor;
    TFrConsultas2& consultas2 = JanelaConsultas2();
    const struct {
        const char* nome;
        QPushButton* botao;
        QStringList caixas;
        std::function<QStringList()> le;
    } casos[] = {
        {"cadastro de produtos: Pega", cadastro.findChild<QPushButton*>(QStringLiteral("Button18")),
         {"41", "40", "FEIJAO CARIOCA"},
         [&] {
             return QStringList{cadastro.EditMvaCodigo->text(), cadastro.EditMvaPercentual->text(),
                                cadastro.EditMvaDescricao->text()};
         }},
        {"nota de entrada: << 1", editor.Button55,
         {"41", "ALIMENTOS", "CEREAIS", "ARROZ E FEIJAO", "FEIJAO CARIOCA (40)"},
         [&] {
             return QStringList{editor.Edit187->text(), editor.Label290->text(), editor.Label291->text(),
                                editor.Label292->text(), editor.Label293->text()};
         }},
        {"agrupamento, modo código: <<< Consulta", consultas2.AtribuiMva->Button24, {"41"},
         [&] { return QStringList{consultas2.AtribuiMva->Edit4->text()}; }},
        {"agrupamento, subpágina do código: <<< Consulta", consultas2.AtribuiMva->Button27, {"41"},
         [&] { return QStringList{consultas2.AtribuiMva->Edit5->text()}; }},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(c.botao) << c.nome;
        EXPECT_TRUE(c.botao->isEnabled()) << c.nome;
        const QStringList antes = c.le();
        Mostrando([this] {
            Vai(janela->Grade(TFrConsultas::Mva), "COD_EM_SUBITEM", "41");
            janela->reject();
        });
        c.botao->click();
        EXPECT_EQ(c.le(), antes) << c.nome << ": cancelled";
        Mostrando([this] {
            Vai(janela->Grade(TFrConsultas::Mva), "COD_EM_SUBITEM", "41");
            janela->accept();
        });
        c.botao->click();
        EXPECT_EQ(c.le(), c.caixas) << c.nome;
    }
    // The company MVA register's pickers beside them are live too.
    EXPECT_TRUE(editor.Button56->isEnabled());
    EXPECT_TRUE(consultas2.AtribuiMva->Button23->isEnabled());
    EXPECT_TRUE(consultas2.AtribuiMva->Button26->isEnabled());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// "Atribui MVA &1" of the indication page: a cancelled pick changes nothing
// and asks nothing.
TEST_F(LancadoresConsultas, TheIndicationsMvaPickAttributesNothingWhenCancelled) {
    Itens();
    auto* b = w->findChild<QPushButton*>(QStringLiteral("Button68"));
    ASSERT_TRUE(b && b->isEnabled());
    Mostrando([this] { janela->reject(); });
    b->click();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE COD_MVA = 41")),
              QStringLiteral("0"));
}

// Plugged in as the program plugs it, the UF button of the audit register
// window picks through the audit query window.
TEST_F(LancadoresConsultas, TheAuditRegistersUfButtonPicksThroughTheQueryWindow) {
    LigaSeletoresConsultas();
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    cadastros.AbreCadastroUf(QString());
    Vai(cadastros.DBGrid20, "SIGLA", "SP");
    // The hours from SP, and a new route whose destination is picked.
    cadastros.findChild<QPushButton*>(QStringLiteral("Button16"))->click();
    cadastros.findChild<QPushButton*>(QStringLiteral("Button17"))->click();
    auto* destino = cadastros.Button194;
    ASSERT_TRUE(destino->isEnabled());
    Mostrando([this] {
        EXPECT_EQ(janela->Cabecalho(TFrConsultas::Uf)->text(), U("CONSULTA UNIDADES DA FEDERAÇÃO (UF)"));
        Vai(janela->Grade(TFrConsultas::Uf), "SIGLA", "PE");
        janela->accept();
    });
    destino->click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(cadastros.PaginaDistanciasUf->Edit(QStringLiteral("SIGLA_DESTINO"))->text(), QStringLiteral("PE"));
    EXPECT_EQ(cadastros.LabelUfDestino->text(), QStringLiteral("PERNAMBUCO"));
    // The origin: moved to another UF, then cancelled, leaves SP.
    auto* origem = cadastros.Button193;
    ASSERT_TRUE(origem->isEnabled());
    mostrou = false;
    Mostrando([this] {
        Vai(janela->Grade(TFrConsultas::Uf), "SIGLA", "TO");
        janela->reject();
    });
    origem->click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(cadastros.PaginaDistanciasUf->EditChave->text(), QStringLiteral("SP"));
    EXPECT_TRUE(bool(TFrCadastros::EscolheCfopConsulta));
}

namespace {

// The audit register window with the CFOPs of the fixture and one
// conversion, 5102 to 1102; the query window's pickers plugged in as the
// program plugs them.
class SeletoresCfopCadastros : public LancadoresConsultas {
protected:
    void SetUp() override {
        LancadoresConsultas::SetUp();
        if (HasFatalFailure()) return;
        Sql(QStringLiteral("DELETE FROM AUD_15_CONVERTE_CFOP"));
        Cfops();
        Sql(QStringLiteral("INSERT INTO AUD_15_CONVERTE_CFOP (CFOP_ORIGEM, CFOP_DESTINO) VALUES (5102, 1102)"));
        LigaSeletoresConsultas();
        cadastros = &JanelaSobDemanda(FrCadastros);
    }
    void Clica(const char* nome) {
        auto* b = cadastros->findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        ASSERT_TRUE(b->isEnabled()) << nome;
        b->click();
    }
    // The showing of the CFOP picker: moved to the code, then OK or Cancel.
    void Escolhe(const char* codigo, bool ok) {
        mostrou = false;
        Mostrando([this, codigo, ok] {
            EXPECT_EQ(Pagina(), janela->TabSheet(TFrConsultas::Cfop));
            Vai(janela->Grade(TFrConsultas::Cfop), "CODIGO", QLatin1String(codigo));
            ok ? janela->accept() : janela->reject();
        });
    }
    QString Pares() {
        return ValorNoArquivo(QStringLiteral(
            "SELECT LIST(CFOP_ORIGEM || '|' || CFOP_DESTINO, ' ') FROM "
            "(SELECT CFOP_ORIGEM, CFOP_DESTINO FROM AUD_15_CONVERTE_CFOP ORDER BY CFOP_ORIGEM, CFOP_DESTINO)"));
    }
    TFrCadastros* cadastros = nullptr;
};

}  // namespace

// Each "<<<" of the two conversion pages writes the code and description
// of the row chosen in the query window, and nothing after a cancel.
TEST_F(SeletoresCfopCadastros, TheConversionPagesCfopButtonsWriteTheChosenCodeAndNothingOnCancel) {
    TFrCadastros& c = *cadastros;
    const struct {
        const char* nome;
        std::function<void()> abre;  // the page, on an inclusion
        const char* botao;
        QLineEdit* caixa;
        QLabel* rotulo;
        const char* codigo;
        const char* descricao;
    } casos[] = {
        {"subpágina, origem", [&] { c.AbreCadCfop(QString()); c.Button117Click(); Clica("Button114"); }, "Button122",
         c.PaginaConverteCfopFiltro->EditChave, c.LabelDescOrigem, "5405", "VENDA DE MERCADORIA COM ST"},
        {"subpágina, destino", [] {}, "Button123", c.PaginaConverteCfopFiltro->Edit(QStringLiteral("CFOP_DESTINO")),
         c.LabelDescDestino, "1102", "COMPRA PARA COMERCIALIZACAO"},
        {"entrada-saída, origem", [&] { c.AbreConversoesCfop(QString()); Clica("Button281"); }, "Button285",
         c.PaginaConversoesCfop->EditChave, c.LabelConvOrigem, "6102", "REMESSA D'AGUA"},
        {"entrada-saída, destino", [] {}, "Button286", c.PaginaConversoesCfop->Edit(QStringLiteral("CFOP_DESTINO")),
         c.LabelConvDestino, "999", "TRES DIGITOS"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        k.abre();
        ASSERT_NE(k.caixa, nullptr);
        EXPECT_EQ(k.caixa->text(), QString());
        Escolhe(k.codigo, false);
        Clica(k.botao);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(k.caixa->text(), QString());
        EXPECT_EQ(k.rotulo->text(), QString());
        Escolhe(k.codigo, true);
        Clica(k.botao);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(k.caixa->text(), QLatin1String(k.codigo));
        EXPECT_EQ(k.rotulo->text(), U(k.descricao));
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// On the entry-to-exit page the codes come only from the picker: a pair
// added and a pair altered through it reach the table.
TEST_F(SeletoresCfopCadastros, EntryToExitPairsAreAddedAndAlteredThroughTheQueryWindowsPicker) {
    cadastros->AbreConversoesCfop(QString());
    const struct {
        const char* nome;
        const char* botao;    // Adiciona or Altera
        const char* linha;    // the row Altera starts on
        const char* origem;   // picked; empty: left as it stands
        const char* destino;
    } casos[] = {
        {"outro destino de 5102", "Button281", "", "5102", "5405"},
        {"5102-1102 passa a 6102-1102", "Button282", "1102", "6102", "1102"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        if (*k.linha) Vai(cadastros->DBGrid94, "CFOP_DESTINO", QLatin1String(k.linha));
        Clica(k.botao);
        Escolhe(k.origem, true);
        Clica("Button285");
        Escolhe(k.destino, true);
        Clica("Button286");
        dialogos.answerYes();
        Clica("BitBtn174");
    }
    EXPECT_EQ(Pares(), QStringLiteral("5102|5405 6102|1102"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}
