// The other-abatements page of the deduction register window: dated amounts
// the auditor accepts as abatements of the anticipation computed, for
// partial (AUD110_AP_OUTROSABAT) and total (AUD114_AT_OUTROSABAT)
// anticipation. The summaries place an amount in the month of its date.
//
// Each list holds the current establishment's rows, of every year; a new
// row takes the current establishment. Date, description and value are
// checked before the confirmation.

#include "calc/anticipation/TFrCadastros3.h"
#include "calc/anticipation/TFrCadastros3Comum.h"

#include "records/Geralbrevanton.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using registros::CadastroPagina;

namespace {

// One row for each page. total chooses the table and the method that looks for a reason against
// deletion. Both pages live in the same tab, so no field is needed for it.
struct Gemeo {
    CadastroPagina* TFrCadastros3::*pagina;
    bool total;
    const char* subPagina;
    const char* painelCabecalho;
    const char* titulo;
    const char* descricaoPadrao;
    deducoes::Nomes nomes;
};

// Filled by position, in the order of the fields of Gemeo. Having a table for each kind of
// anticipation is what makes a type column unnecessary here.
const Gemeo kGemeos[] = {
    {&TFrCadastros3::PaginaApOutrosAbat, false, "TabSheet5_2", "Panel9", "VALORES DE ABATIMENTOS DA ANTECIPAÇÃO PARCIAL",
     "Valor a ser abatido da antecipação parcial apurada",
     {"TabSheet5_2_1", "DBGrid5", "GroupBox5", "Button17", "Button18", "Button19", "Button20", "BitBtn14", "BitBtn15",
      "BitBtn13", "EditaDados_OpApOutrosAbat"}},
    {&TFrCadastros3::PaginaAtOutrosAbat, true, "TabSheet5_3", "Panel24", "VALORES DE ABATIMENTOS DA ANTECIPAÇÃO TOTAL",
     "Valor a ser abatido da antecipação TOTAL apurada",
     {"TabSheet5_3_1", "DBGrid1", "GroupBox12", "Button44", "Button45", "Button46", "Button47", "BitBtn32",
      "BitBtn33", "BitBtn31", "EditaDados_OpAtOutrosAbat"}},
};

// Date, description, value and control, in screen order.
bool Consiste(CadastroPagina* p) {
    using namespace deducoes;
    // The captions are taken by position and the fields by name. The indexes follow d.colunas in
    // MontaOutrosAbat: 0 is CODESTAB, 1 DATA, 2 DESCRICAO, 3 VALOR and 4 CONTROLE. A column
    // inserted there shifts the captions, so the indexes must change with it.
    const QList<registros::Coluna>& c = p->definicao().colunas;
    auto e = [p](const char* nome) { return p->Edit(QString::fromLatin1(nome)); };
    // The chain stops at the first field that fails, so the later ones are not checked until that
    // one is right.
    return DataValida(e("DATA"), Campo(c[1])) && Preenchido(e("DESCRICAO"), Campo(c[2])) &&
           ValorValido(e("VALOR"), Campo(c[3])) && InteiroOpcional(e("CONTROLE"), Campo(c[4]));
}

}  // namespace

// Builds the choice page first, then the two register pages, then connects the buttons.
// ColoreOutrosAbat and the methods after it use the fields set here, so they depend on this method
// having run.
void TFrCadastros3::MontaOutrosAbat() {
    using namespace deducoes;
    const Escolha escolha =
        MontaEscolha(PageControlTab5, {"TabSheet5_1", "Panel22", "Button42", "Abatimentos da Antecipação PARCIAL",
                                       "Panel23", "Button43", "Abatimentos da Antecipação TOTAL", "BitBtn34"});
    Panel22 = escolha.painelParcial;
    Panel23 = escolha.painelTotal;
    Button42 = escolha.botaoParcial;
    Button43 = escolha.botaoTotal;
    BitBtn34 = escolha.retorna;
    // Found once and shared by the return handlers of both lists.
    QWidget* paginaEscolha = PageControlTab5->pageByName(QStringLiteral("TabSheet5_1"));

    for (const Gemeo& g : kGemeos) {
        QWidget* subFolha = SubPagina(PageControlTab5, g.subPagina);
        registros::Definicao d =
            Definicao(QString::fromUtf8(g.titulo),
                      g.total ? Geralbrevanton::AUD114_AT_OUTROSABAT : Geralbrevanton::AUD110_AP_OUTROSABAT, g.nomes);
        // CODESTAB is the column the list is filtered by, and the handler below fills it for a new
        // row. Reordering these columns also affects Consiste, which indexes them.
        d.colunas = {Fixo(Numero("CODESTAB", "CÓDIGO DO ESTAB.:")), Data("DATA", "DATA DA OCORRÊCIA:"),
                     Texto("DESCRICAO", "DESCRIÇÃO:"), Numero("VALOR", "VALOR:"), Numero("CONTROLE", "CONTROLE:")};
        d.focoAdiciona = QStringLiteral("DATA");
        auto* p = new CadastroPagina(d);
        // Stores the page in PaginaApOutrosAbat or PaginaAtOutrosAbat, through the pointer held in
        // the row.
        this->*g.pagina = p;
        p->Titulo->setObjectName(QString::fromLatin1(g.painelCabecalho));
        p->Titulo->setAutoFillBackground(true);
        Instala(p, TabSheet5, PageControlTab5, subFolha);
        // The establishment is read each time the lambda runs, so the filter follows the current
        // one. No date takes part in it.
        Filtra(p, {QStringLiteral("CODESTAB")}, [] { return QList<qint64>{servico.Estab.CODIGO.toLongLong()}; });
        const QString descricao = QString::fromUtf8(g.descricaoPadrao);
        p->DepoisDePreencher = [p, descricao](int op) {
            // Only a new row (operation 1) gets defaults. The date is not among them, and it is
            // the field that receives the focus.
            if (op != 1) return;
            p->Edit(QStringLiteral("CODESTAB"))->setText(text::TextoParaJanela(servico.Estab.CODIGO));
            p->Edit(QStringLiteral("DESCRICAO"))->setText(text::TextoParaJanela(descricao));
        };
        p->Consistencia = [p] { return Consiste(p); };
        const bool total = g.total;
        // The plain 0 returned without dmarquivos fixes the lambda's return type as int; the two
        // methods called below must return int too, or the deduction fails to compile.
        auto motivo = [total](const QString& chave) {
            if (!dmarquivos) return 0;
            return total ? dmarquivos->MotivoNaoExcluirAtOutrosAbat(chave)
                         : dmarquivos->MotivoNaoExcluirApOutrosAbat(chave);
        };
        // The same test serves at the opening and at the deletion itself, so both moments give the
        // answer of the table that the page shows.
        p->MotivoNaoExcluirAoAbrir = motivo;
        p->MotivoNaoExcluir = motivo;
        // "&Retornar" of a list shows the choice; the list keeps its rows.
        connect(p, &CadastroPagina::retorna, this, [this, paginaEscolha] { PageControlTab5->setActivePage(paginaEscolha); });
    }

    // Each button opens its list with an empty ordem, through ExecutaTratando.
    connect(Button42, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCadApOutrosAbat(QString()); }); });
    connect(Button43, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { AbreCadAtOutrosAbat(QString()); }); });
    // Closes the whole window with result 2, which is neither Rejected nor Accepted; the return of
    // a list only goes back to this choice.
    connect(BitBtn34, &QPushButton::clicked, this, [this] { done(2); });
}

// The choice panel and the title of its list get the same colour, so the kind of anticipation
// stays recognisable from one page to the next. The colours are read at the call.
void TFrCadastros3::ColoreOutrosAbat() {
    PintaPainel(Panel22, Geralbrevanton::CorTelaAntParcial);
    PintaPainel(PaginaApOutrosAbat->Titulo, Geralbrevanton::CorTelaAntParcial);
    PintaPainel(Panel23, Geralbrevanton::CorTelaAntTotal);
    PintaPainel(PaginaAtOutrosAbat->Titulo, Geralbrevanton::CorTelaAntTotal);
}

// Abre prepares the page from the start, Reabre updates the one already prepared.
void TFrCadastros3::AbreCadApOutrosAbat(const QString& ordem) { PaginaApOutrosAbat->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadApOutrosAbat(const QString& ordem) { PaginaApOutrosAbat->AtualizaTela(ordem); }
void TFrCadastros3::AbreCadAtOutrosAbat(const QString& ordem) { PaginaAtOutrosAbat->PreparaTela(ordem); }
void TFrCadastros3::ReabreCadAtOutrosAbat(const QString& ordem) { PaginaAtOutrosAbat->AtualizaTela(ordem); }
void TFrCadastros3::EditaDados_OpApOutrosAbat() { PaginaApOutrosAbat->EditaDados(); }
void TFrCadastros3::EditaDados_OpAtOutrosAbat() { PaginaAtOutrosAbat->EditaDados(); }
// Runs the same checks as the page's Consistencia handler, for a caller that has the window but
// not the page.
bool TFrCadastros3::ConsisteDados_OpApOutrosAbat() { return Consiste(PaginaApOutrosAbat); }
bool TFrCadastros3::ConsisteDados_OpAtOutrosAbat() { return Consiste(PaginaAtOutrosAbat); }
