// The launchers of the second application register window in the windows
// that call it: each opens its page (read from the window as it shows) and
// leaves its caller where it was; "Atividades da Empresa" lists the current
// company's activities.

#include "BancadaTeste.h"

#include "app/TFrInicial.h"
#include "audit/TFrSelServico.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2_AgrupNcmEnt.h"
#include "calc/anticipation/TFrConsultas2_DefineAntec.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using bancadateste::Bancada;

// Captions and headings below hold accents, so their bytes are decoded as UTF-8 before they are
// compared with a widget's text.
QString U(const char* s) { return QString::fromUtf8(s); }

// The fixture swaps the register window's modal showing for a function that notes what the page
// holds and returns at once. A click on a launcher therefore runs to its end inside the test, and
// the test reads the outcome from vistos.
class LancadoresCadastros2 : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // Two companies with activities of their own.
        SqlApl("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME) VALUES (55, 'OUTRA EMPRESA')");
        // Codes 1 and 3 belong to company 11222333000181 and code 2 to company 55, so a list not
        // limited to the current company would show a 55 among its rows.
        SqlApl("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (1, 11222333000181, 'COMERCIO')");
        SqlApl("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (2, 55, 'OUTRA')");
        SqlApl("INSERT INTO AUD_05_EMP_ATIVID (CODIGO, COD_EMP, DESCRICAO) VALUES (3, 11222333000181, 'MERCEARIA')");
        // The window shows as the user would see it: its page's heading and,
        // on the activities page, the companies of the rows it lists.
        FrCadastrosApl2Janela().MostraModal = [this] {
            TFrCadastrosApl2& j = *FrCadastrosApl2;
            // Only labels under the active page are searched, at any depth, and the first one
            // found counts as the heading. A page with no label gives a placeholder text, so the
            // comparison fails instead of first() being called on an empty list.
            const QList<QLabel*> rotulos = j.PageControl1->ActivePage()->findChildren<QLabel*>();
            vistos << (rotulos.isEmpty() ? QStringLiteral("<sem título>") : rotulos.first()->text());
            if (j.PageControl1->ActivePage() == j.TabSheet4) {
                QStringList empresas;
                fb::Query* q = j.DBGrid29->DataSet();
                // The walk leaves the query past its last row; the rows are read here, while the
                // window counts as open, because its grids have no data source once the launcher
                // returns.
                for (q->First(); !q->Eof(); q->Next())
                    empresas << std::as_const(*q).FieldByName(QStringLiteral("COD_EMP")).AsString();
                // The details are added to the entry just made, not as a new one, so one showing
                // stays one entry in vistos.
                vistos.last() += QStringLiteral(" | ") + j.Label283->text() + QStringLiteral(" | ") + empresas.join(',');
            }
            if (j.PageControl1->ActivePage() == j.TabSheet5)
                vistos.last() += QStringLiteral(" | ") + j.PageControlTab5->ActivePage()->objectName();
            return confirma ? 1 : 2;
        };
    }
    void TearDown() override {
        // The window holds a function with this fixture's address in it, so it is deleted before
        // the fixture goes away.
        delete FrCadastrosApl2;
        Bancada::TearDown();
    }
    // One entry for each showing of the window, in order.
    QStringList vistos;
    bool confirma = false;  // the window closes with OK
};

// The calling windows are built once and serve all the cases, so a launcher that moved its caller
// to another page would also change where the next case starts.
TEST_F(LancadoresCadastros2, EachLauncherOpensItsPageAndItsCallerStaysWhereItWas) {
    TFrInicial inicial;
    TFrSelServico selecao;
    selecao.MostraEmpresas(QString());
    TFrConsultas3 consultas3;
    TFrConsultas2 consultas2;
    TFrCadastros3 cadastros3;
    // Finds a launcher by its exact caption. An unknown caption gives nullptr, which the assertion
    // in the loop reports under the case's name.
    const auto outras = [&](const char* texto) -> QAbstractButton* {
        for (QPushButton* b : std::as_const(inicial.LancadoresOutrasTabelas))
            if (b->text() == U(texto)) return b;
        return nullptr;
    };
    const QString mva = U("CADASTROS DE MVA´S DA APLICAÇÃO | TabSheet5_1");
    // Heading, then the text of Label283, then COD_EMP of each listed row: the company appears
    // twice after the label because two of the three stored activities are its own.
    const QString atividades =
        U("CADASTRO DE ATIVIDADES DA EMPRESA | 11222333000181 | 11222333000181,11222333000181");
    // Each case sets either botao or acao and leaves the other null; the loop picks click() or
    // trigger() by that.
    struct Caso {
        const char* janela;
        QAbstractButton* botao;  // or
        QAction* acao;
        QString pagina;
        std::function<QString()> onde;  // where the caller stands
    };
    // The pointer is captured by value because the parameter ends with the call. The active page
    // is read each time the returned function runs, so the same function serves before and after
    // the click.
    const auto pagina = [](ui::PageControl* c) { return [c] { return c->ActivePage()->objectName(); }; };
    const Caso casos[] = {
        {"main window: Cadastro de CFOPs", outras("Cadastro de CFOPs"), nullptr,
         U("TELA DO CADASTRO DE CFOP´s DA APLICAÇÃO"), [&] { return inicial.PaginaAtual(); }},
        {"main window: Codigos Infrações SEFAZ", outras("Codigos Infrações SEFAZ"), nullptr,
         U("TABELA DE INFRAÇÕES DA SEFAZ"), [&] { return inicial.PaginaAtual(); }},
        {"main window: Códigos de DARF's", outras("Códigos de DARF's"), nullptr, U("CADASTRO DE DARF's"),
         [&] { return inicial.PaginaAtual(); }},
        {"main window: NOVO CADASTRO DE Empresas", outras("NOVO CADASTRO DE Empresas"), nullptr,
         U("CADASTRO (NOVO) DE EMPRESAS AUDITORIA APP"), [&] { return inicial.PaginaAtual(); }},
        {"main window: CADASTRO DE ANEXOS AO PAF", outras("CADASTRO DE ANEXOS AO PAF"), nullptr,
         U("CADASTROS DE ANEXOS DO PAF"), [&] { return inicial.PaginaAtual(); }},
        {"main window: Cadastro de MVA´s Da Aplicação", outras("Cadastro de MVA´s Da Aplicação"), nullptr, mva,
         [&] { return inicial.PaginaAtual(); }},
        {"MVA by NCM: Cadastros MVA Aplicação", consultas3.Button8, nullptr, mva, pagina(consultas3.PageControl1)},
        {"workbench: Cadastros > OUTROS CADASTROS > Cadastro de Anexos ao PAF", nullptr,
         w->AcaoMenu("CadastrodeAnexosaoPAF1Click"), U("CADASTROS DE ANEXOS DO PAF"), pagina(w->PageControl1)},
        {"audit selection: Atividades da Empresa", selecao.Button36, nullptr, atividades,
         pagina(selecao.PageControl1)},
        {"workbench: Consultas > Atividades da Empresa", nullptr, w->AcaoMenu("AtividadesdaEmpresa1Click"), atividades,
         pagina(w->PageControl1)},
        {"MVA by NCM: Atividades da Empresa", consultas3.Button4, nullptr, atividades, pagina(consultas3.PageControl1)},
        {"query window page 24: Atividades da Empresa", consultas2.AssocNcmEnt->Button66, nullptr, atividades,
         pagina(consultas2.PageControl1)},
        {"query window page 25_2: Atividades da Emp", consultas2.DefineAntec->Button69, nullptr, atividades,
         pagina(consultas2.PageControl1)},
        {"query window page 25_3: Atividades da Emp", consultas2.DefineAntec->Button76, nullptr, atividades,
         pagina(consultas2.PageControl1)},
        {"query window page 25_4: Atividades da Emp", consultas2.DefineAntec->Button79, nullptr, atividades,
         pagina(consultas2.PageControl1)},
        {"deduction registers: Tabela de Infrações da SEFAZ", cadastros3.Button41, nullptr,
         U("TABELA DE INFRAÇÕES DA SEFAZ"), pagina(cadastros3.PageControl1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        // What an earlier case recorded must not count for this one.
        vistos.clear();
        dialogos.clear();
        // Stops the whole test, not just this case, since a null launcher would be dereferenced
        // below.
        ASSERT_TRUE(c.botao || c.acao);
        const QString antes = c.onde();
        if (c.botao) {
            // Qt ignores click() on a disabled button, so this check tells a disabled launcher
            // from one that opens nothing.
            EXPECT_TRUE(c.botao->isEnabled());
            c.botao->click();
        } else {
            EXPECT_TRUE(c.acao->isEnabled());
            c.acao->trigger();
        }
        // Comparing with a list of one entry also fails when the launcher opens the window twice
        // or not at all.
        EXPECT_EQ(vistos, QStringList{c.pagina});
        EXPECT_EQ(c.onde(), antes);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The window gave its page's query back.
        for (ui::DBGrid* g : {FrCadastrosApl2->DBGrid3, FrCadastrosApl2->DBGrid29, FrCadastrosApl2->DBGrid26,
                              FrCadastrosApl2->DBGrid28})
            EXPECT_EQ(g->dataSource(), nullptr) << g->objectName().toStdString();
    }
}

// The new company register's launcher shows the chosen row's fields.
TEST_F(LancadoresCadastros2, TheNewCompanyLauncherShowsTheChosenRow) {
    SqlApl("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, END_UF) "
           "VALUES (7, 11222333000181, 11222333000181, 101, 'ALFA COMERCIO LTDA', 'TO')");
    TFrInicial inicial;
    QPushButton* botao = nullptr;
    for (QPushButton* b : std::as_const(inicial.LancadoresOutrasTabelas))
        if (b->text() == "NOVO CADASTRO DE Empresas") botao = b;
    ASSERT_TRUE(botao);
    // The replaced showing now returns 1, the answer for OK, and the launcher goes on to show the
    // row.
    confirma = true;
    botao->click();
    const QStringList m = Mensagens();
    ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
    // The message has one "FIELD: value" line per field, each ended by CR LF. Only its first two
    // lines and its last are fixed here; the fields between them are left unchecked.
    EXPECT_TRUE(m[0].startsWith("CODIGO: 7\r\nCNPJ: 11222333000181\r\n")) << m[0].toStdString();
    EXPECT_TRUE(m[0].endsWith("END_UF: TO\r\n"));
    // Left without choosing: nothing is shown.
    dialogos.clear();
    // The same button now gets 2 from the showing. The earlier message was cleared first, or it
    // would still be counted below.
    confirma = false;
    botao->click();
    EXPECT_TRUE(Mensagens().isEmpty());
}

}  // namespace
