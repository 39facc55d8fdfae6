// The service-order window's taxpayers of the service orders (sub-page 3_5),
// their export and the start-of-audit terms: after review (sub-page 3_7) or
// directly for every selected row.

#include "imports/os/TFrImportaOs.h"

#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfAcoesFiscais.h"
#include "records/TInfUsuario.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// Takes the service orders' taxpayers from the grid DBGrid7 to start-of-audit terms, by two routes
// that both end in ImprimeTermoInicio. Button18Click copies the current row into the review page,
// and BitBtn16Click later builds one term from those widgets alone. Button20Click builds one term
// for each selected row straight from the query. EnderecoContribuinte reads the query's current
// row, so the query must stand on the right row before it is called. Both routes refuse to print
// until the date box holds a readable date.
QString EnderecoContribuinteOs(const QString& tipo, const QString& nome, const QString& numero, const QString& bairro,
                               const QString& uf) {
    QStringList rua;
    for (const QString& p : {tipo, nome, numero})
        if (!p.isEmpty()) rua << p;
    QStringList partes;
    if (!rua.isEmpty()) partes << rua.join(QLatin1Char(' '));
    for (const QString& p : {bairro, uf})
        if (!p.isEmpty()) partes << p;
    // With tipo "RUA", nome "A", bairro "CENTRO" and the other two empty the result is "RUA A,
    // CENTRO"; with all five empty it is an empty string, with no stray blank or comma.
    return partes.join(QStringLiteral(", "));
}

namespace {

// Turns a query module that was not created into an exception with a message, so callers can use
// the reference without a test of their own.
Tdmarquivosapl& Apl() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); }

}  // namespace

QString TFrImportaOs::EnderecoContribuinte() const {
    // The data source is tested first because the grid has none until a list is opened; a closed
    // or empty query also ends in an empty address.
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return EnderecoContribuinteOs(Campo(*q, "END_LOGRAD_TIPO"), Campo(*q, "END_LOGRAD_NOME"), Campo(*q, "END_NUMERO"),
                                  Campo(*q, "END_BAIRRO"), Campo(*q, "END_UF"));
}

void TFrImportaOs::BitBtn28Click() { ExibeEmpresasDasOs(QString()); }

void TFrImportaOs::ExibeEmpresasDasOs(const QString& coluna) {
    Tdmarquivosapl& apl = Apl();
    // The grid gives up its present list before the next query is opened and bound to it.
    apl.LiberaGrade(DBGrid7);
    DBGrid7->setDataSource(apl.OsContribuintesOs_2(coluna));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid7, 300);
    PageControl1->setActivePage(TabSheet3);
    PageControl3->setActivePage(TabSheet3_5);
}

void TFrImportaOs::BitBtn25Click() {
    // Tests the pointer instead of calling Apl(), so going back works even when there is no
    // module.
    if (dmarquivosapl) dmarquivosapl->LiberaGrade(DBGrid7);
    PageControl1->setActivePage(TabSheet3);
    PageControl3->setActivePage(TabSheet3_1);
}

void TFrImportaOs::Button21Click() {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    if (!q) return;
    Tdmarquivosapl& apl = Apl();
    apl.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaExcel();
    apl.SaveDialog1.FileName = QStringLiteral("EMPRESAS_DAS_OSs.CSV");
    if (!apl.SaveDialog1.Execute()) return;
    Rotinasgerais::ExportaCsvSemAspas(apl.SaveDialog1.FileName, *q, false);
}

void TFrImportaOs::Button18Click() {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return;
    Edit3->setText(Campo(*q, "OS"));
    LabelNomeUsuario->setText(text::TextoParaJanela(UsuarioAtual.NOME));
    LabelFuncaoUsuario->setText(text::TextoParaJanela(UsuarioAtual.FUNCAO));
    LabelCodigoUsuario->setText(text::TextoParaJanela(UsuarioAtual.CODIGO));
    LabelNomeContrib->setText(text::TextoParaJanela(Campo(*q, "NOME")));
    LabelEnderecoContrib->setText(text::TextoParaJanela(EnderecoContribuinte()));
    LabelInscricaoContrib->setText(text::TextoParaJanela(Campo(*q, "INSCRICAO")));
    LabelCnpjContrib->setText(text::TextoParaJanela(Campo(*q, "CNPJ")));
    // Clears the text left from the taxpayer reviewed before, so that it does not pass into this
    // term.
    Memo14->clear();
    PageControl3->setActivePage(TabSheet3_7);
}

bool TFrImportaOs::DataDoTermoValida(const QLineEdit* campo) const {
    QString texto = campo->text();
    // A box holding only blanks and slashes, such as "  /  /    ", counts as empty, and the
    // message then shows "[]" instead of the bare slashes.
    if (QString(texto).remove(QLatin1Char('/')).trimmed().isEmpty()) texto.clear();
    QDate dia;
    if (!texto.isEmpty() && text::TryStrToDate(texto, dia)) return true;
    ui::ShowMessage(QStringLiteral("data do termo inválida: [") + texto + QLatin1Char(']'));
    return false;
}

void TFrImportaOs::BitBtn16Click() {
    if (!DataDoTermoValida(MaskEdit1)) return;
    TParTermoIniFiscaliz termo;
    termo.DataTermo = MaskEdit1->text();
    // From here the term is read from the review page and not from the grid, so whatever stands in
    // these widgets when the button is pressed is what gets printed.
    termo.NumeroOs = Edit3->text();
    termo.NomeUsuario = LabelNomeUsuario->text();
    termo.FuncaoUsuario = LabelFuncaoUsuario->text();
    termo.CodigoUsuario = LabelCodigoUsuario->text();
    termo.NomeContrib = LabelNomeContrib->text();
    termo.EnderecoContrib = LabelEnderecoContrib->text();
    termo.InscricaoContrib = LabelInscricaoContrib->text();
    termo.CnpjContrib = LabelCnpjContrib->text();
    termo.TextoLivre = Memo14->toPlainText();
    termo.ok = true;
    ImprimeTermoInicio(termo);
}

void TFrImportaOs::Button20Click() {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    const QList<fb::Query::Bookmark> linhas = q ? DBGrid7->SelectedRows() : QList<fb::Query::Bookmark>();
    if (linhas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    if (!DataDoTermoValida(MaskEdit2)) return;
    TParTermoIniFiscaliz termo;
    for (fb::Query::Bookmark b : linhas) {
        // Moves the query to the selected row; the Campo calls and EnderecoContribuinte below all
        // read that row.
        q->GotoBookmark(b);
        // One object serves the whole loop, so it is emptied before each row is filled in.
        termo.Limpa();
        termo.DataTermo = MaskEdit2->text();
        termo.NumeroOs = Campo(*q, "OS");
        termo.NomeUsuario = UsuarioAtual.NOME;
        termo.FuncaoUsuario = UsuarioAtual.FUNCAO;
        termo.CodigoUsuario = UsuarioAtual.CODIGO;
        termo.NomeContrib = Campo(*q, "NOME");
        termo.EnderecoContrib = EnderecoContribuinte();
        termo.InscricaoContrib = Campo(*q, "INSCRICAO");
        termo.CnpjContrib = Campo(*q, "CNPJ");
        // The free text comes from the review page's memo, so the same text goes into every term
        // of the batch.
        termo.TextoLivre = Memo14->toPlainText();
        termo.ok = true;
        ImprimeTermoInicio(termo);
    }
}

// The text is written by hand on the review page.
void TFrImportaOs::Button19Click() {}
