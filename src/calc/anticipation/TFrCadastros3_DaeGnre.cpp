// The DAE and GNRE pages of the deduction register window: amounts paid
// with DAEs (AUD101_ANTDAE) and GNREs (AUD105_ANTGNRE) that the auditor
// accepted, each attributed to one month of one establishment, for partial
// (TIPO_ANTECIP 1) or total (TIPO_ANTECIP 2) anticipation. The four
// registers are twins, built from one table.
//
// Each list holds the current establishment's rows of its anticipation
// type, the rows the summaries count; a new row takes the current
// establishment and the register's type. BASE_PARA_REDUCAO holds S or N, an
// empty field stored as the column's default N.

#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrCadastros3Comum.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::CadastroPagina;

namespace {

// One row describes one register page. The pointer to member lets the loop in MontaDaeGnre store
// each page it creates in the window's own field, so the four pages need no code of their own.
struct Gemeo {
    CadastroPagina* TFrCadastros3::*pagina;
    // gnre chooses the tab, the table and a few captions; tipo is both the value the list is
    // filtered by and the value written into a new row.
    bool gnre;
    int tipo;
    const char* subPagina;
    const char* painelCabecalho;
    const char* titulo;
    const char* descricaoPadrao;
    deducoes::Nomes nomes;
};

// The rows are filled by position, so a field added to Gemeo has to be added at the same place in
// all four. The last string of each row names the EditaDados method defined at the end of the file
// for that page.
const Gemeo kGemeos[] = {
    {&TFrCadastros3::PaginaDaeParc, false, 1, "TabSheet1_2", "Panel1", "DAE´s PARA ABATER DA ANTEC. PARCIAL",
     "Dae Acatado para antecipação PARCIAL",
     {"TabSheet1_2_1", "DBGrid15", "GroupBox1", "Button1", "Button2", "Button3", "Button4", "BitBtn2", "BitBtn3",
      "BitBtn1", "EditaDados_OpDaeAnt"}},
    {&TFrCadastros3::PaginaDaeTotal, false, 2, "TabSheet1_3", "Panel40", "DAE´s PARA ABATER DA ANTEC. TOTAL",
     "Dae Acatado para antecipação TOTAL",
     {"TabSheet1_3_1", "DBGrid14", "GroupBox20", "Button67", "Button68", "Button69", "Button70", "BitBtn47",
      "BitBtn48", "BitBtn46", "EditaDados_OpDaeAnt2"}},
    {&TFrCadastros3::PaginaGnreParc, true, 1, "TabSheet2_2", "Panel3", "PARA ABATER DA ANTECIPAÇÃO PARCIAL",
     "GNRE a ser abatida da antecipação parcial apurada",
     {"TabSheet2_2_1", "DBGrid2", "GroupBox2", "Button5", "Button6", "Button7", "Button8", "BitBtn5", "BitBtn6",
      "BitBtn4", "EditaDados_OpGnreAntec"}},
    {&TFrCadastros3::PaginaGnreTotal, true, 2, "TabSheet2_3", "Panel42", "PARA ABATER DA ANTECIPAÇÃO TOTAL",
     "GNRE a ser abatida da antecipação TOTAL apurada",
     {"TabSheet2_3_1", "DBGrid16", "GroupBox21", "Button71", "Button72", "Button73", "Button74", "BitBtn50",
      "BitBtn51", "BitBtn49", "EditaDados_OpGnreAntec2"}},
};

// The order matters: the lambda given to Filtra returns the establishment first and the type
// second, matching these names. The list is built at the first call and shared by the four pages.
const QStringList& ColunasFiltro() {
    static const QStringList c{QStringLiteral("CODESTAB"), QStringLiteral("TIPO_ANTECIP")};
    return c;
}

// Description, month, year, value, base flag and control, in this order;
// an empty base flag becomes N.
bool Consiste(CadastroPagina* p) {
    using namespace deducoes;
    const QList<registros::Coluna>& c = p->definicao().colunas;
    // Finds the caption through the column's name, so a message carries the words of that page:
    // the month is "MÊS:" on the GNRE pages and "MES:" on the DAE ones.
    auto campo = [&](const char* nome) {
        for (const registros::Coluna& col : c)
            if (col.nome == QLatin1String(nome)) return Campo(col);
        // A name that is not among the columns stands for itself, so the caller still has
        // something to show.
        return QString::fromLatin1(nome);
    };
    auto e = [p](const char* nome) { return p->Edit(QString::fromLatin1(nome)); };
    // The first failed check ends the validation, so the base flag further down is not rewritten
    // while an earlier field is still wrong.
    if (!Preenchido(e("DESCRICAO"), campo("DESCRICAO"))) return false;
    if (!MesValido(e("MES"), campo("MES"))) return false;
    if (!AnoValido(e("ANO"), campo("ANO"))) return false;
    if (!ValorValido(e("VALOR"), campo("VALOR"))) return false;
    QLineEdit* base = e("BASE_PARA_REDUCAO");
    // Blanks and case are forgiven: " s " is compared as "S", and the cleaned letter is put back
    // in the field, because the field's text is what the page holds. A field of blanks counts as
    // empty.
    const QString b = Rotinasgerais::Trim(base->text()).toUpper();
    if (b.isEmpty()) {
        base->setText(QStringLiteral("N"));
    } else if (b != QLatin1String("S") && b != QLatin1String("N")) {
        ui::dialogs().Message(QStringLiteral("o campo BASE_PARA_REDUCAO aceita somente S (sim) ou N (não)"));
        return false;
    } else {
        base->setText(b);
    }
    // CONTROLE is checked last and decides the result. If it fails, the base flag already
    // rewritten above stays in the field.
    return InteiroOpcional(e("CONTROLE"), campo("CONTROLE"));
}

}  // namespace

// Builds the choice page of each tab, then the four register pages, and connects the buttons last.
// The order is needed because the connections read button fields set from the choice pages, and
// ColoreDaeGnre reads both the panels and the pages, so it may run only after this method.
void TFrCadastros3::MontaDaeGnre() {
    using namespace deducoes;
    const Escolha dae = MontaEscolha(
        PageControlTab1, {"TabSheet1_1", "Panel38", "Button52", "DAE´s da Antecipação PARCIAL", "Panel39", "Button66",
                          "DAE´s da Antecipação TOTAL", "BitBtn45"});
    const Escolha gnre = MontaEscolha(
        PageControlTab2, {"TabSheet2_1", "Panel44", "Button75", "GNRE´s da Antecipação PARCIAL", "Panel45",
                          "Button76", "GNRE´s da Antecipação TOTAL", "BitBtn52"});
    Panel38 = dae.painelParcial;
    Panel39 = dae.painelTotal;
    Button52 = dae.botaoParcial;
    Button66 = dae.botaoTotal;
    BitBtn45 = dae.retorna;
    Panel44 = gnre.painelParcial;
    Panel45 = gnre.painelTotal;
    Button75 = gnre.botaoParcial;
    Button76 = gnre.botaoTotal;
    BitBtn52 = gnre.retorna;

    for (const Gemeo& g : kGemeos) {
        ui::PageControl* sub = g.gnre ? PageControlTab2 : PageControlTab1;
        QWidget* folha = g.gnre ? TabSheet2 : TabSheet1;
        QWidget* subFolha = SubPagina(sub, g.subPagina);
        // The titles hold accents and are read as UTF-8; the object names are plain ASCII, so
        // Latin-1 is enough for them.
        registros::Definicao d = Definicao(QString::fromUtf8(g.titulo),
                                           g.gnre ? Geralbrevanton::AUD105_ANTGNRE : Geralbrevanton::AUD101_ANTDAE,
                                           g.nomes);
        registros::Coluna base = Texto("BASE_PARA_REDUCAO", "BASE_PARA_REDUCAO:");
        base.maximo = 1;
        base.maiusculas = true;
        // The two columns wrapped in Fixo are the ones that decide which list a row belongs to.
        // Their values come from the DepoisDePreencher handler below, which must go on filling
        // both, or a new row would not match the filter of its own list.
        d.colunas = {Fixo(Numero("CODESTAB", g.gnre ? "COD. ESTAB.:" : "CODESTAB:")),
                     Texto("DESCRICAO", "DESCRIÇÃO:"),
                     Numero("ANO", "ANO:"),
                     Numero("MES", g.gnre ? "MÊS:" : "MES:"),
                     Numero("VALOR", "VALOR:"),
                     Fixo(Numero("TIPO_ANTECIP", "TIPO_ANTECIP:")),
                     base,
                     Numero("CONTROLE", "CONTROLE:")};
        d.focoAdiciona = QStringLiteral("DESCRICAO");
        auto* p = new CadastroPagina(d);
        // Fills PaginaDaeParc, PaginaDaeTotal, PaginaGnreParc or PaginaGnreTotal, according to the
        // row. The open, edit and check methods below use these fields without a null test.
        this->*g.pagina = p;
        p->Titulo->setObjectName(QString::fromLatin1(g.painelCabecalho));
        p->Titulo->setAutoFillBackground(true);
        auto* dica = new QLabel(QStringLiteral("BASE_PARA_REDUCAO:  S) sim   /   N) não"), p->Painel);
        p->AreaExtra->addWidget(dica);
        Instala(p, folha, sub, subFolha);
        // tipo and descricao are copied into the handlers, which run long after this pass of the
        // loop has ended.
        const int tipo = g.tipo;
        // The establishment is read when the lambda runs, not when the page is built, so a later
        // change of servico.Estab is followed. With CODIGO 12, the total DAE page gives {12, 2}. A
        // code that is not a number converts to 0.
        Filtra(p, ColunasFiltro(), [tipo] { return QList<qint64>{servico.Estab.CODIGO.toLongLong(), tipo}; });
        const QString descricao = QString::fromUtf8(g.descricaoPadrao);
        p->DepoisDePreencher = [p, tipo, descricao](int op) {
            // Only operation 1, the new row, gets default values; for the other operations the
            // fields keep what the stored row put there.
            if (op != 1) return;
            p->Edit(QStringLiteral("CODESTAB"))->setText(text::TextoParaJanela(servico.Estab.CODIGO));
            p->Edit(QStringLiteral("DESCRICAO"))->setText(text::TextoParaJanela(descricao));
            p->Edit(QStringLiteral("TIPO_ANTECIP"))->setText(QString::number(tipo));
        };
        p->Consistencia = [p] { return Consiste(p); };
        p->MotivoNaoExcluir = [](const QString& chave) {
            // The conditional guards against a null dmarquivos, in which case the answer is 0.
            return dmarquivos ? dmarquivos->MotivoNaoExcluirGenerico(chave) : 0;
        };
        // "&Retornar" of a list gives its rows back and shows the choice.
        QWidget* escolha = sub->pageByName(QString::fromLatin1(g.gnre ? "TabSheet2_1" : "TabSheet1_1"));
        connect(p, &CadastroPagina::retorna, this, [p, sub, escolha] {
            p->Libera();
            sub->setActivePage(escolha);
        });
    }

    // The four buttons differ only in the method they call. Each click goes through
    // ExecutaTratando and passes an empty ordem.
    auto abre = [this](QPushButton* b, void (TFrCadastros3::*lista)(const QString&)) {
        connect(b, &QPushButton::clicked, this,
                [this, lista] { registros::ExecutaTratando([this, lista] { (this->*lista)(QString()); }); });
    };
    abre(Button52, &TFrCadastros3::AbreCadDaeAntParc);
    abre(Button66, &TFrCadastros3::AbreCadDaeAntTotal);
    abre(Button75, &TFrCadastros3::AbreCadGnreAntParc);
    abre(Button76, &TFrCadastros3::AbreCadGnreAntTotal);
    // These buttons leave the whole window, unlike the return of a list, which only goes back to
    // the choice. The result 2 differs from both Rejected (0) and Accepted (1).
    for (QPushButton* r : {BitBtn45, BitBtn52}) connect(r, &QPushButton::clicked, this, [this] { done(2); });
}

// Reads the two colours at the moment of the call, so it has to be called again for a newly picked
// colour to reach these panels.
void TFrCadastros3::ColoreDaeGnre() {
    // The casts give the braced list a single element type, without which the range loop would not
    // compile.
    for (QFrame* f : {Panel38, Panel44, static_cast<QFrame*>(PaginaDaeParc->Titulo),
                      static_cast<QFrame*>(PaginaGnreParc->Titulo)})
        PintaPainel(f, Geralbrevanton::CorTelaAntParcial);
    for (QFrame* f : {Panel39, Panel45, static_cast<QFrame*>(PaginaDaeTotal->Titulo),
                      static_cast<QFrame*>(PaginaGnreTotal->Titulo)})
        PintaPainel(f, Geralbrevanton::CorTelaAntTotal);
}

// For each register, the Abre method prepares the page and the Reabre method only updates it. Both
// hand ordem on unchanged.
void TFrCadastros3::AbreCadDaeAntParc(const QString& ordem) { PaginaDaeParc->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadDaeAntParc(const QString& ordem) { PaginaDaeParc->AtualizaTela(ordem); }
void TFrCadastros3::AbreCadDaeAntTotal(const QString& ordem) { PaginaDaeTotal->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadDaeAntTotal(const QString& ordem) { PaginaDaeTotal->AtualizaTela(ordem); }
void TFrCadastros3::AbreCadGnreAntParc(const QString& ordem) { PaginaGnreParc->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadGnreAntParc(const QString& ordem) { PaginaGnreParc->AtualizaTela(ordem); }
void TFrCadastros3::AbreCadGnreAntTotal(const QString& ordem) { PaginaGnreTotal->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadGnreAntTotal(const QString& ordem) { PaginaGnreTotal->AtualizaTela(ordem); }

void TFrCadastros3::EditaDados_OpDaeAnt() { PaginaDaeParc->EditaDados(); }
void TFrCadastros3::EditaDados_OpDaeAnt2() { PaginaDaeTotal->EditaDados(); }
void TFrCadastros3::EditaDados_OpGnreAntec() { PaginaGnreParc->EditaDados(); }
void TFrCadastros3::EditaDados_OpGnreAntec2() { PaginaGnreTotal->EditaDados(); }
// The same check the page runs through its Consistencia handler, with the same side effect: an
// empty base flag becomes N in the field.
bool TFrCadastros3::ConsisteDados_OpDaeAnt() { return Consiste(PaginaDaeParc); }
bool TFrCadastros3::ConsisteDados_OpDaeAnt2() { return Consiste(PaginaDaeTotal); }
bool TFrCadastros3::ConsisteDados_OpGnreAntec() { return Consiste(PaginaGnreParc); }
bool TFrCadastros3::ConsisteDados_OpGnreAntec2() { return Consiste(PaginaGnreTotal); }
