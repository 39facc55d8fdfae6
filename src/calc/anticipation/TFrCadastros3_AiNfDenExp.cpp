// The assessment (AI/NF) and spontaneous-denunciation (DE) pages of the
// deduction register window. Each document owns two debit statements, the
// amounts it charged month by month of partial and of total anticipation,
// which the summaries deduct. The two pages are twins, built from one table.
//
// Rules kept here: a list holds the current establishment's documents; a
// statement row belongs to the document its statements page was opened for
// (its document code is shown, never typed); a document with statement rows
// is not deleted, asked at "Exclui" and again at "&Salva"; the month/year of
// a statement is a real month (01 to 12) of an accepted year. The control
// number of an assessment is shown, not typed; a denunciation's is typed.

#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrCadastros3Comum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "queries/TFrConsultaApl.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Table.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::CadastroPagina;

namespace {

// Holds what differs between the assessment and denunciation pages: captions, the link column and
// the control names of the document page and its two statement pages. MontaAiNfDenExp walks one
// Gemeo per document kind and builds the same controls from it, and the denuncia flag picks the
// tabs, tables, deletion checks and member pointers that are not in the table. Afterwards
// AbreDemonstrativos takes the current document, stores its code in docAiNf_ or docDE_ and opens
// both statement lists, whose filters read that code. Captions are decoded as UTF-8 and control
// and column names as Latin-1, so accented text belongs in the captions only.
struct Gemeo {
    bool denuncia;
    const char* cabecalho;      // heading of the statements sub-page
    const char* descricaoPadrao;
    const char* rotuloNumero;
    const char* rotuloData;
    const char* rotuloControle;
    const char* ligacao;        // the statements' link column
    const char* rotuloLigacao;
    deducoes::Nomes documento, parcial, total;
    const char* retornaDemonstrativos;
    const char* painelParcial;
    const char* painelTotal;
};

// The values fill Gemeo by position. Neighbouring fields are nearly all const char*, so two
// swapped strings would still compile and merely put a caption or control name in the wrong place.
// Keep the order of the struct, and of deducoes::Nomes inside the braces, when adding a field.
const Gemeo kAiNf{false,
                  "DEMONSTRATIVO DE DÉBITOS DO AUTO/NOTIFICAÇÃO LAVRADO",
                  "AUTO/NOTIFICAÇÃO acatado para abater das antecipações",
                  "NUMERO DO AI/NF:",
                  "DATA DA LAVRATURA:",
                  "CONTROLE:",
                  "CODIGO_AI_NF",
                  "CÓDIGO DO AI/NF:",
                  {"TabSheet3_1_1", "DBGrid3", "GroupBox15", "Button9", "Button10", "Button11", "Button12", "BitBtn8",
                   "BitBtn9", "BitBtn7", "EditaDados_OpAiNf"},
                  {"TabSheet3_2_1", "DBGrid10", "GroupBox13", "Button54", "Button55", "Button56", "Button57",
                   "BitBtn35", "BitBtn36", "", "EditaDados_OpAntParcAiNf"},
                  {"TabSheet3_2_2", "DBGrid11", "GroupBox14", "Button58", "Button59", "Button60", "Button61",
                   "BitBtn37", "BitBtn38", "", "EditaDados_OpAntTotalAiNf"},
                  "BitBtn39",
                  "Panel_AntParcAiNf",
                  "Panel_AntTotalAiNf"};

// The true flag sends this row to TabSheet4, PageControlTab4 and docDE_. CODIGO_DE serves both as
// the filter column of the two statement lists and as the column that a new statement row fills
// with the document code, so it must be a column of both statement tables.
const Gemeo kDenExp{true,
                    "DEMONSTRATIVO DE DÉBITOS DA DENUNC. EXPONTÂNEA LAVRADA",
                    "Denúncia acatada para abater de antecipações calculadas",
                    "NUMERO DA DEN.EXPONT.:",
                    "DATA DA APRESENTAÇÃO:",
                    "CONTRÔLE:",
                    "CODIGO_DE",
                    "CÓDIGO DA DEN.EXPONT.:",
                    {"TabSheet4_1_1", "DBGrid4", "GroupBox4", "Button13", "Button14", "Button15", "Button16",
                     "BitBtn11", "BitBtn12", "BitBtn10", "EditaDados_OpDenExp"},
                    {"TabSheet4_2_1", "DBGrid12", "GroupBox18", "Button48", "Button49", "Button50", "Button51",
                     "BitBtn41", "BitBtn42", "", "EditaDados_OpAntParcDE"},
                    {"TabSheet4_2_2", "DBGrid13", "GroupBox19", "Button62", "Button63", "Button64", "Button65",
                     "BitBtn43", "BitBtn44", "", "EditaDados_OpAntTotalDE"},
                    "BitBtn40",
                    "Panel_AntParcDE",
                    "Panel_AntTotalDE"};

QPushButton* BotaoIndisponivel(const char* nome, const char* texto, QWidget* pai) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("ainda não disponível nesta versão"));
    return b;
}

// "Consulta ZUF": the notices and denunciations imported from ZUF, in the
// application query window.
QPushButton* BotaoConsultaZuf(const char* nome, QWidget* pai) {
    // The query window is obtained inside the click handler, not while the page is being built.
    // The button is also the connection's context object, so the connection ends when the button
    // is destroyed.
    auto* b = new QPushButton(QStringLiteral("Consulta ZUF"), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the user is typing in a field.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b,
                     [] { registros::ExecutaTratando([] { FrConsultaAplJanela().ConsultaAutosDenuncias(); }); });
    return b;
}

// Checks run left to right and stop at the first failure, so only one field is reported at a time.
// CODESTAB is not checked because the page fills it itself.
bool ConsisteDocumento(CadastroPagina* p) {
    using namespace deducoes;
    // The captions are taken by position from the column list set in MontaAiNfDenExp: 1 is NUMERO,
    // 2 DESCRICAO, 3 DATA and 4 CONTROLE. Reordering those columns without changing these indexes
    // would name the wrong field in a message. For an assessment, c[1] holds "NUMERO DO AI/NF:"
    // and Campo gives "NUMERO DO AI/NF".
    const QList<registros::Coluna>& c = p->definicao().colunas;
    auto e = [p](const char* nome) { return p->Edit(QString::fromLatin1(nome)); };
    return Preenchido(e("NUMERO"), Campo(c[1])) && Preenchido(e("DESCRICAO"), Campo(c[2])) &&
           DataValida(e("DATA"), Campo(c[3])) && InteiroOpcional(e("CONTROLE"), Campo(c[4]));
}

// The user types one month/year text, while the table has separate MES and ANO columns whose edits
// are hidden. Both hidden edits are therefore handed to MesAnoValido along with the typed field.
// The mesAno given must be the one sitting on page p, or the check would pair one page's text with
// another page's columns.
bool ConsisteDemonstrativo(CadastroPagina* p, QLineEdit* mesAno) {
    using namespace deducoes;
    auto e = [p](const char* nome) { return p->Edit(QString::fromLatin1(nome)); };
    return MesAnoValido(mesAno, QStringLiteral("MES/ANO"), e("MES"), e("ANO")) &&
           ValorValido(e("VALOR"), QStringLiteral("VALOR")) && InteiroOpcional(e("CONTROLE"), QStringLiteral("CONTROLE"));
}

}  // namespace

// Needs TabSheet3, TabSheet4, PageControlTab3 and PageControlTab4 to exist already. The page and
// label members are assigned only at the end of each pass, so the Abre, Reabre, EditaDados and
// ConsisteDados methods below, and ColoreDemonstrativos, can be called only after this has run.
void TFrCadastros3::MontaAiNfDenExp() {
    using namespace deducoes;
    for (const Gemeo* g : {&kAiNf, &kDenExp}) {
        const bool de = g->denuncia;
        QWidget* folha = de ? TabSheet4 : TabSheet3;
        ui::PageControl* sub = de ? PageControlTab4 : PageControlTab3;
        QWidget* lista = SubPagina(sub, de ? "TabSheet4_1" : "TabSheet3_1");
        QWidget* demons = SubPagina(sub, de ? "TabSheet4_2" : "TabSheet3_2");

        // ---------------------------------------------- the documents
        registros::Definicao d = Definicao(de ? QStringLiteral("DENÚNCIAS EXPONTÂNEAS")
                                              : QStringLiteral("AUTOS E NOTIFICAÇÕES"),
                                           de ? Geralbrevanton::AUD125_DE : Geralbrevanton::AUD120_AI_NF, g->documento);
        // The order of this list matters to ConsisteDocumento, which finds its captions by index.
        // CODESTAB comes first and is read-only, filled by the page for a new row.
        d.colunas = {Fixo(Numero("CODESTAB", "CODIGO DO ESTAB.:")), Texto("NUMERO", g->rotuloNumero),
                     Texto("DESCRICAO", "DESCRIÇÃO:"), Data("DATA", g->rotuloData),
                     de ? Numero("CONTROLE", g->rotuloControle) : Fixo(Numero("CONTROLE", g->rotuloControle))};
        d.focoAdiciona = QStringLiteral("NUMERO");
        if (!de) d.tituloPainel = QStringLiteral(" EDITA DADOS");
        auto* doc = new CadastroPagina(d);
        Instala(doc, folha, sub, lista);
        // The establishment code is read at each opening of the list, so a change of establishment
        // takes effect the next time without rebuilding the page. Text that is not a number
        // converts to 0, and the list is then narrowed to CODESTAB 0.
        Filtra(doc, {QStringLiteral("CODESTAB")}, [] { return QList<qint64>{servico.Estab.CODIGO.toLongLong()}; });
        const QString descricao = QString::fromUtf8(g->descricaoPadrao);
        // Operation 1 is the addition. The other operations return at once, so the establishment
        // and description stored in an existing row are not overwritten. The description is only a
        // starting text that the user may change, but it must not be left empty, since
        // ConsisteDocumento requires it.
        doc->DepoisDePreencher = [doc, descricao](int op) {
            if (op != 1) return;
            doc->Edit(QStringLiteral("CODESTAB"))->setText(text::TextoParaJanela(servico.Estab.CODIGO));
            doc->Edit(QStringLiteral("DESCRICAO"))->setText(text::TextoParaJanela(descricao));
        };
        doc->Consistencia = [doc] { return ConsisteDocumento(doc); };
        if (de) {
            // One function answers both when the deletion panel is opened and when the deletion is
            // saved, so rows added between the two moments are still noticed. The number it
            // returns is quoted in the refusal text.
            auto motivo = [](const QString& chave) { return dmarquivos ? dmarquivos->MotivoNaoExcluirDenunExp(chave) : 0; };
            doc->MotivoNaoExcluirAoAbrir = motivo;
            doc->MotivoNaoExcluir = motivo;
            doc->TextoRecusa = [](int motivo, bool) {
                return QStringLiteral("registro não pode ser excluido por motivo (") + QString::number(motivo) +
                       QStringLiteral(") de existir antecipação total e/ou parcial atribuída a esta Denúncia Espontânea");
            };
        } else {
            // Unlike the denunciations, the assessments ask two different dmarquivos functions,
            // one on opening the deletion and the other on saving it. A change to the deletion
            // rule has to be made in both.
            doc->MotivoNaoExcluirAoAbrir = [](const QString& chave) {
                return dmarquivos ? dmarquivos->MotivoNaoExcluirAiNfAnt(chave) : 0;
            };
            doc->MotivoNaoExcluir = [](const QString& chave) {
                return dmarquivos ? dmarquivos->MotivoNaoExcluirAiNfAntec(chave) : 0;
            };
            // aoSalvar tells which of the two moments refused the deletion and selects the
            // wording; the reason number is quoted in either case.
            doc->TextoRecusa = [](int motivo, bool aoSalvar) {
                return QStringLiteral("registro não pode ser excluido por motivo (") + QString::number(motivo) +
                       (aoSalvar ? QStringLiteral(") de existir antecipação total e/ou parcial atribuído a este Auto de Infração")
                                 : QStringLiteral(") de existir antecipação total e/ou parcial atribuído a este Anto de Infração"));
            };
            // The index is taken once, and the three buttons are inserted at that same place in
            // reverse order, each pushing the earlier ones to the right. With 6 items, fim is 5:
            // Button90 goes in at 5, Button77 then moves it to 6, and Button41 moves them to 6 and
            // 7. On screen they read Button41, Button77, Button90, with the stretch still last.
            const int fim = doc->BarraBotoes->count() - 1;  // before the stretch
            // The state's infraction table, in the second application
            // register window.
            Button41 = new QPushButton(QStringLiteral("Tabela de Infrações da SEFAZ"), doc);
            Button41->setObjectName(QStringLiteral("Button41"));
            Button41->setAutoDefault(false);
            connect(Button41, &QPushButton::clicked, this, [] {
                registros::ExecutaTratando([] { FrCadastrosApl2Janela().MostraInfracoes(); });
            });
            // Every debit statement of both anticipations, in the second
            // query window.
            Button77 = new QPushButton(QStringLiteral("Consulta Todos DemDeb"), doc);
            Button77->setObjectName(QStringLiteral("Button77"));
            Button77->setAutoDefault(false);
            connect(Button77, &QPushButton::clicked, this, [] {
                registros::ExecutaTratando([] { JanelaConsultas2().MostraTodosDemonstDebito(0, 0); });
            });
            Button90 = BotaoConsultaZuf("Button90", doc);
            doc->BarraBotoes->insertWidget(fim, Button90);
            doc->BarraBotoes->insertWidget(fim, Button77);
            doc->BarraBotoes->insertWidget(fim, Button41);
            auto* dica = new QLabel(
                QStringLiteral("Duplo clique na linha abaixo para entrar no correspondente Demonstrativo de Débito"), doc);
            dica->setObjectName(QStringLiteral("LabelDicaDemDeb"));
            // The hint becomes the third item of the page's layout. The static_cast is unchecked
            // and relies on CadastroPagina using a QVBoxLayout; with another layout type the
            // behaviour would be undefined. The index also depends on the order in which that page
            // builds its own items.
            static_cast<QVBoxLayout*>(doc->layout())->insertWidget(2, dica);
        }
        // Result 2 differs from both QDialog::Accepted (1) and QDialog::Rejected (0), so a caller
        // that tests for acceptance does not take "&Retornar" for an OK.
        connect(doc, &CadastroPagina::retorna, this, [this] { done(2); });
        // Choosing a row opens its statements. The flag is captured by value because de is a local
        // of this loop pass and is gone by the time the signal arrives.
        connect(doc, &CadastroPagina::escolhe, this,
                [this, de] { registros::ExecutaTratando([this, de] { AbreDemonstrativos(de); }); });

        // ---------------------------------------------- the statements
        auto* layout = static_cast<QVBoxLayout*>(demons->layout());
        auto* cabecalho = new QLabel(QString::fromUtf8(g->cabecalho), demons);
        QFont f = cabecalho->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        cabecalho->setFont(f);
        layout->addWidget(cabecalho);
        auto* caixa = new QGroupBox(QStringLiteral(" documento selecionado "), demons);
        caixa->setObjectName(de ? QStringLiteral("GroupBoxDocDE") : QStringLiteral("GroupBoxDocAiNf"));
        auto* caixaLayout = new QHBoxLayout(caixa);
        QLabel* rotulos[4];
        // The loop variable is a reference to the pointer, so each new label is stored in the
        // array. With a plain QLabel* the array would stay uninitialised and the label members set
        // below would point nowhere. The positions stand for code, number, date and description,
        // the order AbreDemonstrativos uses too.
        for (QLabel*& r : rotulos) {
            r = new QLabel(caixa);
            caixaLayout->addWidget(r);
        }
        caixaLayout->addStretch();
        layout->addWidget(caixa);
        // One return button serves both statement pages, which is why each page's own button is
        // hidden further down.
        auto* retorna = new QPushButton(QStringLiteral("&Retornar"), demons);
        retorna->setObjectName(QString::fromLatin1(g->retornaDemonstrativos));
        retorna->setAutoDefault(false);
        layout->addWidget(retorna, 0, Qt::AlignLeft);
        auto* lado = new QHBoxLayout;
        layout->addLayout(lado, 1);

        CadastroPagina* paginas[2] = {nullptr, nullptr};
        QLineEdit* mesesAnos[2] = {nullptr, nullptr};
        // Pass 0 builds the partial statement and pass 1 the total one, side by side with equal
        // stretch. The same index is used for paginas and mesesAnos, which keeps each page matched
        // with its month/year field.
        for (int t = 0; t < 2; ++t) {
            const bool total = t == 1;
            // Two flags choose among four tables. An assessment gives AUD121_AI_NF_ANTPARC when
            // total is false and AUD122_AI_NF_ANTTOT when it is true; a denunciation gives
            // AUD126_DE_ANTPARC and AUD127_DE_ANTTOT. The control names must follow the same total
            // flag, or a page would carry its sister's names.
            registros::Definicao ds = Definicao(
                total ? QStringLiteral("RELATIVOS A ANT. TOTAL") : QStringLiteral("RELATIVOS A ANT. PARCIAL"),
                de ? (total ? Geralbrevanton::AUD127_DE_ANTTOT : Geralbrevanton::AUD126_DE_ANTPARC)
                   : (total ? Geralbrevanton::AUD122_AI_NF_ANTTOT : Geralbrevanton::AUD121_AI_NF_ANTPARC),
                total ? g->total : g->parcial);
            const QString ligacao = QString::fromLatin1(g->ligacao);
            // ANO and MES stay in the column list although their edits are hidden below: they are
            // real columns of the row, and the consistency check and the month/year display both
            // reach them through Edit().
            ds.colunas = {Fixo(Numero(g->ligacao, g->rotuloLigacao)), Numero("ANO", "ANO:"), Numero("MES", "MES:"),
                          Numero("VALOR", "VALOR:"), Numero("CONTROLE", "CONTROLE:")};
            ds.focoAdiciona = QStringLiteral("VALOR");
            auto* p = new CadastroPagina(ds);
            p->Titulo->setObjectName(QString::fromLatin1(total ? g->painelTotal : g->painelParcial));
            // A QLabel does not paint its palette background by default. The title is the part
            // that ColoreDemonstrativos colours to tell partial from total.
            p->Titulo->setAutoFillBackground(true);
            p->BotaoRetorna->setVisible(false);
            EscondeCampo(p, QStringLiteral("ANO"));
            EscondeCampo(p, QStringLiteral("MES"));
            // "MES/ANO:" takes the place of the hidden year and month rows.
            auto* rotulo = new QLabel(QStringLiteral("MES/ANO:"), p->Painel);
            auto* mesAno = new QLineEdit(p->Painel);
            mesAno->setObjectName(QStringLiteral("EditMesAno"));
            // Seven characters are exactly "mm/aaaa": two for the month, the slash and four for
            // the year.
            mesAno->setMaxLength(7);
            mesAno->setPlaceholderText(QStringLiteral("mm/aaaa"));
            rotulo->setBuddy(mesAno);
            // When the panel has no grid layout, the field goes into the extra area instead, so
            // the month and year can still be typed there.
            if (auto* campos = p->Painel->findChild<QGridLayout*>()) {
                campos->addWidget(rotulo, 2, 0);
                campos->addWidget(mesAno, 2, 1);
            } else {
                p->AreaExtra->addWidget(rotulo);
                p->AreaExtra->addWidget(mesAno);
            }
            if (total && !de) {
                Button89 = BotaoConsultaZuf("Button89", p->Painel);
                p->AreaExtra->addWidget(Button89, 0, Qt::AlignLeft);
            }
            lado->addWidget(p, 1);
            Instala(p, folha, sub, demons);
            // A pointer to the member is kept, not its value: at build time no document has been
            // opened and the code is still 0. The filter and the fill routine follow the pointer
            // when they run, so they see the document chosen last.
            qint64* documento = de ? &docDE_ : &docAiNf_;
            Filtra(p, {ligacao}, [documento] { return QList<qint64>{*documento}; });
            // Runs after the panel's edits have been filled, which matters because the month/year
            // text is put together from the hidden MES and ANO edits. For an addition there is no
            // stored month, so the field is cleared and the link column receives the code of the
            // open document.
            p->DepoisDePreencher = [p, mesAno, documento, ligacao](int op) {
                if (op == 1) {
                    p->Edit(ligacao)->setText(QString::number(*documento));
                    mesAno->clear();
                } else {
                    // The month is padded to two digits to fit the mask: MES 3 with ANO 2019 shows
                    // as "03/2019", where plain joining would give "3/2019".
                    const QString mes = p->Edit(QStringLiteral("MES"))->text();
                    mesAno->setText(Rotinasgerais::IntComZeros(mes.toLongLong(), 2) + QLatin1Char('/') +
                                    p->Edit(QStringLiteral("ANO"))->text());
                }
                // Operation 4 is the consultation. The field does not belong to the page's own
                // column edits, so it has to be locked here, and it takes the focus only in the
                // other operations. Because the state is set each time, the lock is lifted again
                // when the next operation starts.
                mesAno->setReadOnly(op == 4);
                if (op != 4) mesAno->setFocus();
            };
            p->Consistencia = [p, mesAno] { return ConsisteDemonstrativo(p, mesAno); };
            if (!de)
                p->MotivoNaoExcluir = [](const QString& chave) {
                    return dmarquivos ? dmarquivos->MotivoNaoExcluirGenerico(chave) : 0;
                };
            paginas[t] = p;
            mesesAnos[t] = mesAno;
        }
        // Both statement pages are released before the document list is shown again. They were
        // opened together by AbreDemonstrativos, so releasing just one would leave the other
        // behind on a page no longer in view.
        connect(retorna, &QPushButton::clicked, this, [sub, lista, paginas0 = paginas[0], paginas1 = paginas[1]] {
            paginas0->Libera();
            paginas1->Libera();
            sub->setActivePage(lista);
        });

        // Publishes this pass's controls in the window's members. AbreDemonstrativos, the
        // colouring and the one-line methods below work only through these, so each index must
        // match its meaning: 0 is partial and 1 total for pages, while the labels follow code,
        // number, date and description.
        if (de) {
            PaginaDenExp = doc;
            PaginaAntParcDE = paginas[0];
            PaginaAntTotalDE = paginas[1];
            MesAnoParcDE = mesesAnos[0];
            MesAnoTotalDE = mesesAnos[1];
            BitBtn40 = retorna;
            LabelCodigoDE = rotulos[0];
            LabelNumeroDE = rotulos[1];
            LabelDataDE = rotulos[2];
            LabelDescricaoDE = rotulos[3];
        } else {
            PaginaAiNf = doc;
            PaginaAntParcAiNf = paginas[0];
            PaginaAntTotalAiNf = paginas[1];
            MesAnoParcAiNf = mesesAnos[0];
            MesAnoTotalAiNf = mesesAnos[1];
            BitBtn39 = retorna;
            LabelCodigoAiNf = rotulos[0];
            LabelNumeroAiNf = rotulos[1];
            LabelDataAiNf = rotulos[2];
            LabelDescricaoAiNf = rotulos[3];
        }
    }
}

// The colours are read at each call, so calling this again picks up changed values. All four
// statement pages are dereferenced and must have been built.
void TFrCadastros3::ColoreDemonstrativos() {
    for (CadastroPagina* p : {PaginaAntParcAiNf, PaginaAntParcDE}) PintaPainel(p->Titulo, Geralbrevanton::CorTelaAntParcial);
    for (CadastroPagina* p : {PaginaAntTotalAiNf, PaginaAntTotalDE}) PintaPainel(p->Titulo, Geralbrevanton::CorTelaAntTotal);
}

// Shared by both documents. With no current row the key is empty and the method returns before
// touching anything, leaving the labels and the stored document code as they were.
void TFrCadastros3::AbreDemonstrativos(bool denuncia) {
    CadastroPagina* doc = denuncia ? PaginaDenExp : PaginaAiNf;
    const QString chave = doc->ChaveAtual();
    if (chave.isEmpty()) return;
    // The labels are read from the list's own current row, the same one ChaveAtual was taken from,
    // so the box and the two lists describe the same document.
    const fb::Query& q = *doc->Tabela();
    QLabel* rotulos[4] = {denuncia ? LabelCodigoDE : LabelCodigoAiNf, denuncia ? LabelNumeroDE : LabelNumeroAiNf,
                          denuncia ? LabelDataDE : LabelDataAiNf, denuncia ? LabelDescricaoDE : LabelDescricaoAiNf};
    rotulos[0]->setText(
        text::TextoParaJanela(QStringLiteral("CODIGO: ") + q.FieldByName(QStringLiteral("CODIGO")).AsString()));
    rotulos[1]->setText(
        text::TextoParaJanela(QStringLiteral("NUMERO: ") + q.FieldByName(QStringLiteral("NUMERO")).AsString()));
    rotulos[2]->setText(
        text::TextoParaJanela(QStringLiteral("DATA: ") + q.FieldByName(QStringLiteral("DATA")).AsString()));
    rotulos[3]->setText(
        text::TextoParaJanela(QStringLiteral("DESCRIÇÃO: ") + q.FieldByName(QStringLiteral("DESCRICAO")).AsString()));
    (denuncia ? docDE_ : docAiNf_) = chave.toLongLong();
    // The document code is stored before the lists are opened because their filters read it during
    // the opening. In the opposite order, going from document 5 to document 8 would show the
    // statements of 5 under the heading of 8.
    if (denuncia) {
        AbreDemDebAntParcDE(QString());
        AbreDemDebAntTotalDE(QString());
    } else {
        AbreDemDebAntParcAiNf(QString());
        AbreDemDebAntTotalAiNf(QString());
    }
}

void TFrCadastros3::AbreCadAiNf(const QString& ordem) { PaginaAiNf->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadAiNf(const QString& ordem) { PaginaAiNf->AtualizaTela(ordem); }
void TFrCadastros3::AbreCadDenExp(const QString& ordem) { PaginaDenExp->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadDenExp(const QString& ordem) { PaginaDenExp->AtualizaTela(ordem); }
void TFrCadastros3::AbreDemDebAiNf() { AbreDemonstrativos(false); }
void TFrCadastros3::AbreDemDebDenExp() { AbreDemonstrativos(true); }
// Called on its own, this lists the statements of the document opened last, as held in docAiNf_.
// Before the first AbreDemonstrativos that code is 0, and the filter asks for rows linked to 0. It
// does not refresh the selected-document box; only AbreDemonstrativos does.
void TFrCadastros3::AbreDemDebAntParcAiNf(const QString& ordem) { PaginaAntParcAiNf->PreparaTela(ordem); }
void TFrCadastros3::ReabreDemDebAntParcAiNf(const QString& ordem) { PaginaAntParcAiNf->AtualizaTela(ordem); }
void TFrCadastros3::AbreDemDebAntTotalAiNf(const QString& ordem) { PaginaAntTotalAiNf->PreparaTela(ordem); }
void TFrCadastros3::ReabreDemDebAntTotalAiNf(const QString& ordem) { PaginaAntTotalAiNf->AtualizaTela(ordem); }
// The two denunciation statements follow docDE_ in the same way, independently of docAiNf_, so
// opening an assessment's statements does not change the denunciation in hand.
void TFrCadastros3::AbreDemDebAntParcDE(const QString& ordem) { PaginaAntParcDE->PreparaTela(ordem); }
void TFrCadastros3::ReabreDemDebAntParcDE(const QString& ordem) { PaginaAntParcDE->AtualizaTela(ordem); }
void TFrCadastros3::AbreDemDebAntTotalDE(const QString& ordem) { PaginaAntTotalDE->PreparaTela(ordem); }
void TFrCadastros3::ReabreDemDebAntTotalDE(const QString& ordem) { PaginaAntTotalDE->AtualizaTela(ordem); }

void TFrCadastros3::EditaDados_OpAiNf() { PaginaAiNf->EditaDados(); }
void TFrCadastros3::EditaDados_OpAntParcAiNf() { PaginaAntParcAiNf->EditaDados(); }
void TFrCadastros3::EditaDados_OpAntTotalAiNf() { PaginaAntTotalAiNf->EditaDados(); }
void TFrCadastros3::EditaDados_OpDenExp() { PaginaDenExp->EditaDados(); }
void TFrCadastros3::EditaDados_OpAntParcDE() { PaginaAntParcDE->EditaDados(); }
void TFrCadastros3::EditaDados_OpAntTotalDE() { PaginaAntTotalDE->EditaDados(); }
// These call the same helpers that are installed as each page's Consistencia, so a direct call and
// the page's own check give the same verdict. A new rule belongs in the helper, not here.
bool TFrCadastros3::ConsisteDados_OpAiNf() { return ConsisteDocumento(PaginaAiNf); }
bool TFrCadastros3::ConsisteDados_OpAntParcAiNf() { return ConsisteDemonstrativo(PaginaAntParcAiNf, MesAnoParcAiNf); }
bool TFrCadastros3::ConsisteDados_OpAntTotalAiNf() { return ConsisteDemonstrativo(PaginaAntTotalAiNf, MesAnoTotalAiNf); }
bool TFrCadastros3::ConsisteDados_OpDenExp() { return ConsisteDocumento(PaginaDenExp); }
// The page and the month/year field must come from the same statement, since the check also
// receives that page's hidden MES and ANO edits.
bool TFrCadastros3::ConsisteDados_OpAntParcDE() { return ConsisteDemonstrativo(PaginaAntParcDE, MesAnoParcDE); }
bool TFrCadastros3::ConsisteDados_OpAntTotalDE() { return ConsisteDemonstrativo(PaginaAntTotalDE, MesAnoTotalDE); }
