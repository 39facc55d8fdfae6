// Every panel of typed boxes with a save of its own in the workbench's
// windows, found from their widgets (the register pages have a test of
// their own): typed into, then left by each way out (the "&Retornar" or
// "<<< Voltar" of its page, Esc, the close of its window, the main window's
// close) under each answer, asked first whether to save the typing, then
// whether to leave without it, each answer doing what it says.

#include "BancadaTeste.h"
#include "SaidasComDigitacao.h"

#include "app/TFrInicial.h"
#include "calc/anticipation/TFrAltDataConfNfEnt.h"
#include "calc/stock/TFrEstoques.h"
#include "calc/stock/TFrOpIndustria.h"
#include "audit/TFrAjustaDbBancos.h"
#include "audit/TFrAuditoriasRelatAntec.h"
#include "audit/TFrSelServico.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "common/CadastroPagina.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaSai.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "inspections/TFrAaIntima.h"
#include "inspections/TFrAcoesFiscais.h"
#include "inspections/TFrVistorias2.h"
#include "queries/builder/TFrMontaSql.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace {

using registros::PainelDigitado;
using saidasdigitadas::Aperto;
using saidasdigitadas::kSalva;
using saidasdigitadas::NomeAperto;
using saidasdigitadas::kSemSalvar;
using saidasdigitadas::PainelAchado;
using saidasdigitadas::Resposta;
using saidasdigitadas::Saida;

QString Legenda(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

// The page that holds the panel: the innermost page of a page control above
// it (the panel's own container when there is none).
QWidget* PaginaDe(QWidget* painel) {
    for (QWidget* w = painel; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget())) return w;
    return painel->parentWidget();
}

// A button of the page (outside the panel) whose caption starts so.
QAbstractButton* BotaoDaPagina(QWidget* pagina, QWidget* painel, const QStringList& inicios) {
    for (QAbstractButton* b : pagina->findChildren<QAbstractButton*>()) {
        if (painel->isAncestorOf(b) || PaginaDe(b) != pagina) continue;
        for (const QString& i : inicios)
            if (Legenda(b).startsWith(i, Qt::CaseInsensitive)) return b;
    }
    return nullptr;
}

void Ativa(QWidget* w) {
    for (QWidget* filho = w; filho; filho = filho->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget())) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(filho);
            else pilha->setCurrentWidget(filho);
        }
}

QStringList Textos(const PainelAchado& a) {
    QStringList t;
    for (QWidget* c : a.caixas) {
        if (auto* e = qobject_cast<QLineEdit*>(c)) t << e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) t << m->toPlainText();
    }
    return t;
}

class PaineisDigitados : public bancadateste::Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // The company settings the workbench opens on its first show are
        // cancelled.
        configEmp = std::make_unique<TFrConfigEmp>();
        configAnterior = FrConfigEmp;
        FrConfigEmp = configEmp.get();
        configEmp->MostraModal = [] { return int(QDialog::Rejected); };
        principal = std::make_unique<TFrInicial>();
    }
    void TearDown() override {
        dialogos.clear();
        for (int i = 0; i < 8; ++i) dialogos.answerNo().answerYes();
        principal.reset();
        Bancada::TearDown();
        FrConfigEmp = configAnterior;
        configEmp.reset();
    }

    // Shows the windows, opens the panel as its page does (its "&Adiciona"
    // when it has one) and types in every box.
    void Abre(QWidget& janela, const PainelAchado& a, PainelDigitado& guarda) {
        if (!principal->isVisible()) principal->show();
        if (!janela.isVisible()) janela.show();
        QApplication::processEvents();
        guarda.Desiste();
        dialogos.clear();
        Ativa(a.painel);
        if (abrePainel) abrePainel();
        else if (QAbstractButton* adiciona = BotaoDaPagina(PaginaDe(a.painel), a.painel,
                                                           {QStringLiteral("Adiciona"), QStringLiteral("Inclui")}))
            adiciona->click();
        if (a.painel->isHidden()) a.painel->show();
        // The user types once the window has filled the panel.
        QApplication::processEvents();
        for (QWidget* c : a.caixas) QTest::keyClicks(c, QStringLiteral("1"));
    }

    // Every way out of one panel under every answer.
    void VerificaPainel(QWidget& janela, const PainelAchado& a) {
        PainelDigitado* guarda = PainelDigitado::De(a.painel);
        QWidget* pagina = PaginaDe(a.painel);
        // The way back of its page, or of the page that holds it (a panel on
        // a tab of a note's page is left by the note page's "&Retornar").
        QAbstractButton* retorna = nullptr;
        for (QWidget* p = pagina; p && !retorna && p != &janela; p = PaginaDe(p->parentWidget()))
            retorna = BotaoDaPagina(p, a.painel,
                                    {QStringLiteral("Retorna"), QStringLiteral("<<< Voltar"), QStringLiteral("Voltar")});

        // Nothing typed: the window closes unasked.
        Abre(janela, a, *guarda);
        guarda->Preenchido();
        janela.close();
        EXPECT_FALSE(janela.isVisible()) << "a panel with nothing typed keeps its window";
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();

        for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal}) {
            if (s == Saida::Retorna && !retorna) continue;
            for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica})
            for (Aperto aperto : {Aperto::Mouse, Aperto::Espaco, Aperto::Letra, Aperto::Enter}) {
                // Each press of the way back; the other ways out have one.
                if (s != Saida::Retorna && aperto != Aperto::Mouse) continue;
                if (s == Saida::Retorna && !saidasdigitadas::PodeApertar(retorna, aperto)) continue;
                SCOPED_TRACE(std::string(saidasdigitadas::NomeSaida(s)) + ", " + saidasdigitadas::NomeResposta(r) +
                             (s == Saida::Retorna ? std::string(", ") + NomeAperto(aperto) : std::string()));
                Abre(janela, a, *guarda);
                ASSERT_TRUE(a.painel->isVisible());
                ASSERT_TRUE(guarda->TemDigitacao());
                const QStringList digitado = Textos(a);
                dialogos.clear();
                if (r == Resposta::Salva) {
                    // The save's own questions answered No.
                    dialogos.answerYes();
                    for (int i = 0; i < 4; ++i) dialogos.answerNo();
                } else {
                    dialogos.answerNo().answerQuestion(r == Resposta::Descarta);
                }
                const bool saiu = saidasdigitadas::SaiDoPainel(s, aperto, janela, principal.get(), retorna, a);
                const QStringList perguntas = dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
                EXPECT_EQ(perguntas.first(), kSalva);
                if (r == Resposta::Salva) {
                    // Left only once the save wrote, with none of its
                    // questions answered No: the panel hidden by its save,
                    // or (one that stays on show) taken by it as holding
                    // what was written; else the typing stays.
                    const bool recusou = perguntas.size() > 1;
                    if (recusou || (!a.painel->isHidden() && guarda->TemDigitacao())) {
                        EXPECT_FALSE(saiu);
                        EXPECT_TRUE(guarda->TemDigitacao()) << perguntas.join(" | ").toStdString() << " / "
                                                            << dialogos.messages().join(" | ").toStdString();
                    } else {
                        EXPECT_TRUE(saiu);
                    }
                } else {
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                    EXPECT_EQ(saiu, r == Resposta::Descarta);
                    EXPECT_EQ(guarda->TemDigitacao(), r == Resposta::Fica);
                    if (r == Resposta::Descarta) {
                        // Dropped: no page control above the panel is left
                        // showing a page hidden.
                        for (QWidget* w = a.painel; w; w = w->parentWidget())
                            if (auto* pilha = qobject_cast<QStackedWidget*>(w))
                                EXPECT_FALSE(pilha->currentWidget() && pilha->currentWidget()->isHidden())
                                    << pilha->currentWidget()->objectName().toStdString();
                    }
                }
                // Typing kept stays on show, where it was typed.
                if (guarda->TemDigitacao()) {
                    EXPECT_EQ(Textos(a), digitado);
                    EXPECT_TRUE(a.painel->isVisible());
                    EXPECT_TRUE(janela.isVisible());
                    EXPECT_TRUE(principal->isVisible());
                }
            }
        }
    }

    // How the window opens the panel walked, when it is not its page's
    // "Adiciona": by its own buttons, as the user does.
    std::function<void()> abrePainel;
    std::unique_ptr<TFrInicial> principal;
    std::unique_ptr<TFrConfigEmp> configEmp;
    TFrConfigEmp* configAnterior = nullptr;
};

TEST_F(PaineisDigitados, EveryWayOutOfEveryTypedPanelAsksAndEachAnswerDoesWhatItSays) {
    auto cadProd = std::make_unique<TFrCadProd>();
    auto selecao = std::make_unique<TFrSelServico>();
    selecao->AtribuiModuloConsultas(&dmApl);
    auto notasEnt = std::make_unique<TFrEditaNotaEnt>();
    auto notasSai = std::make_unique<TFrEditaNotaSai>();
    auto vistorias = std::make_unique<TFrVistorias2>();
    auto intimacoes = std::make_unique<TFrAaIntima>();
    auto acoes = std::make_unique<TFrAcoesFiscais>();
    // The process editor opens from the list's "&NOVO" (its page of the
    // number, the order number drawn aside): a number typed, then
    // "&Prossegue".
    TFrVistorias2* v = vistorias.get();
    const auto abreEditorDeProcesso = [v] {
        v->PageControl1->setActivePage(v->TabSheet2);
        v->PageControl2->setActivePage(v->TabSheet2_1);
        v->EditNumero->setText(QStringLiteral("4455"));
        v->BitBtn3->click();
    };
    // The annual totals are reached from the menu, over the main page, for
    // a service with its years and its revenue codes.
    TFrAuditorias* auditorias = w.get();
    const auto abreTotaisAnuais = [this, auditorias] {
        servico.AtribuiPeriodoAnos(QStringLiteral("2024"));
        Receitas(QStringLiteral("1145"), QStringLiteral("2175"));
        auditorias->RelatAntec->MostraTotaisAnuais(1);
    };
    const struct {
        const char* nome;
        QWidget* janela;
        std::function<void()> abre;
        // Shows the pages whose save writes a file as the user reaches them.
        std::function<void()> mostra = {};
    } janelas[] = {{"TFrInicial", principal.get(), {}},
                   {"TFrCadProd", cadProd.get(), {}},
                   {"TFrAuditorias", w.get(), {}, abreTotaisAnuais},
                   {"TFrSelServico", selecao.get(), {}},
                   {"TFrEditaNotaEnt", notasEnt.get(), {}},
                   {"TFrEditaNotaSai", notasSai.get(), {}},
                   {"TFrVistorias2", vistorias.get(), {}},
                   {"TFrVistorias2 (process editor)", vistorias.get(), abreEditorDeProcesso},
                   {"TFrAaIntima", intimacoes.get(), {}},
                   {"TFrAcoesFiscais", acoes.get(), {}}};

    // A save that names a text ("Salva Texto", "Salvar em forma de texto")
    // writes it to a file the user names: walked as such a save is.
    const auto salvaTexto = [](const QAbstractButton* salva) {
        return Legenda(salva).split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1).contains(QStringLiteral("TEXTO"),
                                                                                          Qt::CaseInsensitive);
    };
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    int paineis = 0, deArquivo = 0;
    bool editorDeProcesso = false;
    for (const auto& j : janelas) {
        QWidget& janela = *j.janela;
        abrePainel = j.abre;
        // A panel its window shows only once opened is found opened.
        if (abrePainel) abrePainel();
        for (const PainelAchado& a : saidasdigitadas::Paineis(janela)) {
            // Walked with the window's other panels.
            if (abrePainel && !a.caixas.contains(v->Caixa(QStringLiteral("OS")))) continue;
            if (abrePainel) editorDeProcesso = true;
            if (saidasdigitadas::PaginaDoPainel(a)) continue;
            const std::string nome = std::string(j.nome) + " " + a.painel->objectName().toStdString() + " (" +
                                     Legenda(a.salva).toStdString() + ")";
            SCOPED_TRACE(nome);
            if (!PainelDigitado::De(a.painel)) {
                ADD_FAILURE() << nome << ": a panel whose typing is dropped unasked";
                continue;
            }
            ++paineis;
            if (salvaTexto(a.salva)) {
                ++deArquivo;
                if (j.mostra) j.mostra();
                saidasdigitadas::VerificaPainelDeArquivo(janela, principal.get(), a,
                                                         arquivos.filePath(QStringLiteral("t%1").arg(deArquivo)), true);
            } else {
                VerificaPainel(janela, a);
            }
            PainelDigitado::De(a.painel)->Desiste();
        }
        janela.close();
    }
    abrePainel = {};
    EXPECT_TRUE(editorDeProcesso) << "the process editor was not walked";
    // Among them the note's batch SQL and item texts and the audit's annual
    // totals.
    EXPECT_GE(deArquivo, 3);
    EXPECT_GE(paineis, 3);
}

// The edit panels a window opens from its own buttons over a list: each
// opened as the user opens it, then left by every way out under every
// answer.
TEST_F(PaineisDigitados, EveryWayOutOfAnEditPanelOpenedOverAListAsks) {
    Sql(QStringLiteral("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO) VALUES (10, 'FARDO')"));
    Sql(QStringLiteral("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO) VALUES (1, 1, '2022-01-01', 'A')"));
    auto industria = std::make_unique<TFrOpIndustria>();
    auto datas = std::make_unique<TFrAltDataConfNfEnt>();
    auto estoques = std::make_unique<TFrEstoques>();
    TFrOpIndustria* op = industria.get();
    TFrAltDataConfNfEnt* dt = datas.get();
    TFrEstoques* es = estoques.get();
    const struct {
        const char* nome;
        QWidget* janela;
        const char* salva;
        std::function<void()> abre;
    } paineis[] = {
        // "NOVO" over the final products.
        {"TFrOpIndustria final product", op, "BitBtn6", [op] { op->BitBtn1Click(); op->Button1Click(); }},
        // A final product chosen by its double-click, then "NOVO" over its
        // raw materials.
        {"TFrOpIndustria raw material", op, "BitBtn4",
         [op] {
             op->BitBtn1Click();
             op->DBGrid1DblClick();
             op->Button5Click();
         }},
        // "F" on the list of notes.
        {"TFrAltDataConfNfEnt new date", dt, "BitBtn3",
         [dt] {
             dt->MostraNotas(QString());
             dt->DBGrid1KeyPress(QLatin1Char('F'));
         }},
        // "&Adiciona" over the inventories.
        {"TFrEstoques inventory", es, "BitBtn4",
         [es] {
             es->ExibeInventarios(QString());
             es->Button124Click();
         }},
        // An inventory chosen by its double-click, then "&Adiciona" over its
        // items.
        {"TFrEstoques item", es, "BitBtn6",
         [es] {
             es->ExibeInventarios(QString());
             es->DBGrid1DblClick();
             es->Button106Click();
         }},
    };
    for (const auto& p : paineis) {
        SCOPED_TRACE(p.nome);
        abrePainel = p.abre;
        abrePainel();
        bool achado = false;
        for (const PainelAchado& a : saidasdigitadas::Paineis(*p.janela)) {
            if (a.salva->objectName() != QLatin1String(p.salva)) continue;
            achado = true;
            if (!PainelDigitado::De(a.painel)) {
                ADD_FAILURE() << "a panel whose typing is dropped unasked";
                continue;
            }
            VerificaPainel(*p.janela, a);
            PainelDigitado::De(a.painel)->Desiste();
        }
        EXPECT_TRUE(achado) << p.salva << " not found";
        p.janela->close();
    }
    abrePainel = {};
}

// The database maintenance windows on the shared frame (TFrAjustaDb): the
// SQL text and the script, each saved to a file by its "Salvar", asked for
// at every way out; "Sim" runs the save and leaves once the file was
// written. The audit window's "RETORNA" sits on no page: it is tried on its
// own, with the "Atualizar" page's buttons that close the window.
TEST_F(PaineisDigitados, EveryWayOutOfTheMaintenanceWindowsTypedTextsAsksAndSimRunsTheSave) {
    auto apl = std::make_unique<TFrAjustaDbApl>();
    auto emp = std::make_unique<TFrAjustaDbEmp>();
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    int n = 0;
    for (TFrAjustaDb* janela : {static_cast<TFrAjustaDb*>(apl.get()), static_cast<TFrAjustaDb*>(emp.get())}) {
        SCOPED_TRACE(janela->objectName().toStdString());
        QStringList vistos;
        for (const PainelAchado& a : saidasdigitadas::Paineis(*janela)) {
            SCOPED_TRACE(a.painel->objectName().toStdString() + " (" + Legenda(a.salva).toStdString() + ")");
            vistos << a.salva->objectName();
            saidasdigitadas::VerificaPainelDeArquivo(*janela, principal.get(), a,
                                                     arquivos.filePath(QStringLiteral("m%1").arg(++n)), true);
        }
        EXPECT_TRUE(vistos.contains(QStringLiteral("BitBtn9"))) << vistos.join(' ').toStdString();
        EXPECT_TRUE(vistos.contains(QStringLiteral("BitBtn13"))) << vistos.join(' ').toStdString();
    }

    // The audit window's "RETORNA", and the "Atualizar" page's "Cancelar"
    // and "Ajustar", over a typed script: Não then Não keeps it on show, as
    // typed; Não then Sim closes it.
    for (QPushButton* botao : {emp->BitBtnRetorna, emp->BitBtnCancelar, emp->BitBtnAjustar})
    for (const bool deixa : {false, true}) {
        SCOPED_TRACE(Legenda(botao).toStdString() + (deixa ? ", dropped" : ", kept"));
        emp->show();
        emp->PageControl2->setActivePage(emp->TabScript);
        emp->Memo2->clear();
        registros::MarcaPreenchido(emp->Memo2);
        QTest::keyClicks(emp->Memo2, QStringLiteral("SELECT 1"));
        dialogos.clear();
        dialogos.answerNo().answerQuestion(deixa);
        botao->click();
        EXPECT_EQ(dialogos.questions(), QStringList({kSalva, kSemSalvar}));
        EXPECT_EQ(emp->isVisible(), !deixa);
        EXPECT_EQ(emp->Memo2->toPlainText(), QStringLiteral("SELECT 1"));
    }
    emp->close();
}

// The query builder's pages whose save writes a file the user names (or
// the variables group into its database): "Sim" runs the save, and the
// page is left once it wrote.
TEST_F(PaineisDigitados, EveryWayOutOfTheQueryBuildersTypedPagesAsksAndSimRunsTheSave) {
    auto montaSql = std::make_unique<TFrMontaSql>();
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    QStringList vistos;
    int n = 0;
    for (const PainelAchado& a : saidasdigitadas::Paineis(*montaSql)) {
        const std::string nome = a.painel->objectName().toStdString() + " (" + Legenda(a.salva).toStdString() + ")";
        SCOPED_TRACE(nome);
        vistos << a.salva->objectName();
        saidasdigitadas::VerificaPainelDeArquivo(*montaSql, principal.get(), a,
                                                 arquivos.filePath(QStringLiteral("p%1").arg(++n)), true);
    }
    // The saves of the builder's pages, each found from the window.
    for (const QString& salva : {QStringLiteral("BitBtn6"), QStringLiteral("BitBtn48"), QStringLiteral("Button13"),
                                 QStringLiteral("Button86"), QStringLiteral("Button89"), QStringLiteral("Button98"),
                                 QStringLiteral("BitBtn28")})
        EXPECT_TRUE(vistos.contains(salva)) << salva.toStdString() << " not found: " << vistos.join(' ').toStdString();
}

// The ZUF import's line taken apart: a text the user edits, whose "Salvar"
// writes it to a file the user names. The lists of its file beside it are
// saved as the file has them, and a search typed beside them is no text of
// theirs: it is left unasked.
TEST_F(PaineisDigitados, EveryWayOutOfTheZufLineTakenApartAsksAndSimWritesTheText) {
    auto zuf = std::make_unique<TFrImportaZufApl>();
    QTemporaryDir arquivos;
    ASSERT_TRUE(arquivos.isValid());
    bool achado = false;
    for (const PainelAchado& a : saidasdigitadas::Paineis(*zuf)) {
        if (a.salva != zuf->Button10) continue;
        achado = true;
        EXPECT_TRUE(a.caixas.contains(zuf->Memo3));
        saidasdigitadas::VerificaPainelDeArquivo(*zuf, principal.get(), a, arquivos.filePath(QStringLiteral("linha")),
                                                 true);
    }
    EXPECT_TRUE(achado) << "the line's Salvar not found";

    dialogos.clear();
    zuf->show();
    zuf->BitBtn28->click();
    zuf->Button4->click();
    ASSERT_TRUE(zuf->Edit1->isVisible());
    QTest::keyClicks(zuf->Edit1, QStringLiteral("TABELA"));
    zuf->close();
    EXPECT_FALSE(zuf->isVisible()) << "a search typed keeps the window";
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();

    // A line taken apart in its place, moving down the list on its page, is
    // what was filled: the window closes unasked.
    dialogos.clear();
    zuf->show();
    zuf->BitBtn28->click();
    zuf->Button4->click();
    dialogos.answerOpenFile(testsupport::fixturePath(QStringLiteral("zuf/exame_extrato.txt")));
    zuf->Button5->click();
    ASSERT_GT(zuf->ListBox4->count(), 0);
    zuf->Edit1->setText(QStringLiteral("tabela 1"));
    zuf->Button6->click();
    ASSERT_GT(zuf->ListBox5->count(), 0);
    zuf->ListBox5->setCurrentRow(0);
    zuf->ListBox5DblClick();
    ASSERT_GT(zuf->ListBox6->count(), 4);
    zuf->ListBox6->setCurrentRow(3);
    zuf->ListBox6DblClick();
    ASSERT_TRUE(zuf->Memo3->isVisible());
    QApplication::processEvents();
    const QString antes = zuf->Memo3->toPlainText();
    zuf->BitBtn33->click();
    ASSERT_NE(zuf->Memo3->toPlainText(), antes);
    zuf->close();
    EXPECT_FALSE(zuf->isVisible()) << "a line taken apart by the window keeps it as typing";
    EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
}

}  // namespace
