// The new company register of the application (AA000_CADCONTRIB) in the
// second application register window: the register list with its edit
// panel, "Atribui código", the spreadsheet export, and the import of the
// establishments of the audit-selection registers whose CNPJ has no row yet.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace cadastrosapl2;

namespace {

// The SQL texts below use this constant, but the Registro call in MontaPaginaNovoCadContrib spells
// the name out again, so a change of table has to be made in both.
const QString kTabela = QStringLiteral("AA000_CADCONTRIB");

// The register's columns after the key, in the order its INSERT names them.
QList<Coluna> ColunasNovoCad() {
    QList<Coluna> c;
    const char* const textos[] = {"NOME",          "NOME_FANTASIA", "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_COMPLEM",
                                  "END_NUMERO",    "END_BAIRRO",    "END_DISTRITO",    "END_CODIGO",      "END_MUNICIPIO",
                                  "END_CEP",       "DDD",           "FONES",           "EMAIL",           "ATIVIDADE_DESCR",
                                  "END_UF"};
    c << Col("ANTCOD_EMP", "ANTCOD_EMP", Literal::Inteiro) << Col("ANTCOD_ESTAB", "ANTCOD_ESTAB", Literal::Inteiro);
    for (const char* t : textos) {
        c << Col(t, t, Literal::Texto);
        // INSCRICAO is a number in the middle of a run of text columns, so it is slipped in right
        // after NOME_FANTASIA to keep the order. The list ends up with 20 columns: two codes, 16
        // texts, INSCRICAO and CNPJ.
        if (QLatin1String(t) == QLatin1String("NOME_FANTASIA")) c << Col("INSCRICAO", "INSCRICAO", Literal::Inteiro);
    }
    c << Col("CNPJ", "CNPJ", Literal::Inteiro);
    return c;
}

// Carries a field over as a command parameter. A NULL stays NULL instead of becoming an empty
// text, so the imported row keeps the difference between unknown and blank.
fb::Value Texto(const fb::Query& q, const char* campo) {
    const fb::Field f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? fb::Value() : fb::Value(fb::Value::Storage(f.AsString()));
}
// The numeric twin of Texto. It reads 64 bits because a CNPJ has up to 14 digits, far beyond the
// 2,147,483,647 that a 32-bit integer can hold.
fb::Value Numero(const fb::Query& q, const char* campo) {
    const fb::Field f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? fb::Value() : fb::Value(fb::Value::Storage(int64_t(f.AsInt64())));
}

}  // namespace

void TFrCadastrosApl2::MontaPaginaNovoCadContrib() {
    TabSheet1 = NovaPagina(QStringLiteral("TabSheet1"));
    // Relies on NovaPagina giving the page a QVBoxLayout; with another kind of layout the cast
    // would yield null and the next line would fail.
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet1->layout());
    l->addWidget(Titulo(TabSheet1, QStringLiteral("CADASTRO (NOVO) DE EMPRESAS AUDITORIA APP")));
    PageControlTab1 = new ui::PageControl(TabSheet1);
    PageControlTab1->setObjectName(QStringLiteral("PageControlTab1"));
    l->addWidget(PageControlTab1, 1);

    // The register list.
    TabSheet1_1 = new QWidget;
    TabSheet1_1->setObjectName(QStringLiteral("TabSheet1_1"));
    new QVBoxLayout(TabSheet1_1);
    PageControlTab1->addPage(TabSheet1_1, QStringLiteral("TabSheet1_1"));
    Definicao d = Registro("TELA DO CADASTRO ", "AA000_CADCONTRIB", ColunasNovoCad(), "ANTCOD_EMP");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.perguntaComando = true;
    // Names are matched by position, as the click handlers below confirm: Button111 to Button114
    // start operations 1 to 4, BitBtn56 saves and BitBtn57 gives up.
    NomesDosControles(d, "PaginaNovoCadContrib",
                      "DBGrid1 BitBtn1 Button111 Button112 Button113 Button114 GroupBoxNovoCadContrib BitBtn56 BitBtn57");
    TextosDeErro(d, "EditaDados_OpNovoCadContrib", "BitBtn56");
    // The text names the list that the page's query is taken from, and the order is passed on
    // unchanged.
    d.consulta = [this](const QString& ordem) { return ConsultaDaLista(QStringLiteral("MostraNovoCadContrib"), ordem); };
    PaginaNovoCadContrib = new CadastroPagina(d, TabSheet1_1);
    TabSheet1_1->layout()->addWidget(PaginaNovoCadContrib);
    DBGrid1 = PaginaNovoCadContrib->Grade;
    PaginaNovoCadContrib->Consistencia = [this] { return ConsisteDados_OpNovoCadContrib(); };
    // The same test serves both hooks, so a row held by a fiscal action is judged by one rule at
    // either point.
    PaginaNovoCadContrib->MotivoNaoExcluirAoAbrir = [this](const QString& c) { return MotivoNaoExcluirNovoCadContrib(c); };
    PaginaNovoCadContrib->MotivoNaoExcluir = [this](const QString& c) { return MotivoNaoExcluirNovoCadContrib(c); };

    QHBoxLayout* barra = PaginaNovoCadContrib->BarraBotoes;
    Button1 = Botao(PaginaNovoCadContrib, "Button1", QStringLiteral("Importa do Cadastro de Empresas/estabelecimentos"));
    Button2 = Botao(PaginaNovoCadContrib, "Button2", QStringLiteral("Exporta Planilha"));
    auto* caixa = new QGroupBox(QStringLiteral(" altera código "), PaginaNovoCadContrib);
    caixa->setObjectName(QStringLiteral("GroupBoxAlteraCodigo"));
    auto* lc = new QHBoxLayout(caixa);
    Edit84 = new QLineEdit(caixa);
    Edit84->setObjectName(QStringLiteral("Edit84"));
    Edit84->setMaximumWidth(100);
    Button115 = Botao(caixa, "Button115", QStringLiteral("Atribui código"));
    lc->addWidget(Edit84);
    lc->addWidget(Button115);
    // The element type is spelled out because the list mixes buttons with a group box, and no
    // common type would be deduced. Inserting at count() - 1 keeps the bar's last entry last and
    // the three in the order given.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, caixa}) barra->insertWidget(barra->count() - 1, w);
    connect(Button1, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button2Click(); }); });
    connect(Button115, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button115Click(); }); });
    connect(DBGrid1, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid1TitleClick(c); }); });

    // The establishments to import.
    TabSheet1_2 = new QWidget;
    TabSheet1_2->setObjectName(QStringLiteral("TabSheet1_2"));
    auto* l2 = new QVBoxLayout(TabSheet1_2);
    PageControlTab1->addPage(TabSheet1_2, QStringLiteral("TabSheet1_2"));
    l2->addWidget(Titulo(TabSheet1_2, QStringLiteral("TELA DE SELEÇÃO DAS EMPRESAS A SEREM IMPORTADAS")));
    auto* b2 = new QHBoxLayout;
    BitBtn2 = Botao(TabSheet1_2, "BitBtn2", QStringLiteral("&Retornar"));
    BitBtn3 = Botao(TabSheet1_2, "BitBtn3", QStringLiteral("&Seleciona"));
    b2->addWidget(BitBtn2);
    b2->addWidget(BitBtn3);
    b2->addStretch(1);
    l2->addLayout(b2);
    DBGrid2 = new ui::DBGrid(TabSheet1_2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    // The import works on the grid's selected rows, so several establishments can be brought in at
    // once only with multiple selection on.
    DBGrid2->setMultiSelect(true);
    l2->addWidget(DBGrid2, 1);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn3Click(); }); });
}

void TFrCadastrosApl2::BitBtn1Click() { done(2); }
void TFrCadastrosApl2::Button1Click() { MostraEmpresasImportaveis(QString()); }
void TFrCadastrosApl2::Button111Click() { PaginaNovoCadContrib->Operacao(1); }
void TFrCadastrosApl2::Button112Click() { PaginaNovoCadContrib->Operacao(2); }
void TFrCadastrosApl2::Button113Click() { PaginaNovoCadContrib->Operacao(3); }
void TFrCadastrosApl2::Button114Click() { PaginaNovoCadContrib->Operacao(4); }
void TFrCadastrosApl2::BitBtn56Click() { PaginaNovoCadContrib->Salva(); }
void TFrCadastrosApl2::BitBtn57Click() { PaginaNovoCadContrib->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpNovoCadContrib() { PaginaNovoCadContrib->EditaDados(); }

// Tidies the CNPJ before the panel is saved and never refuses: the answer is always true. Text
// made only of digits, dots, slashes and hyphens, with at least one digit, is reduced to its
// digits, so "12.345.678/0001-00" becomes "12345678000100". Anything else, letters included, stays
// in the edit as typed, so that a wrong entry is not silently turned into a number.
bool TFrCadastrosApl2::ConsisteDados_OpNovoCadContrib() {
    static const QRegularExpression forma(QStringLiteral("^[0-9./-]*[0-9][0-9./-]*$"));
    QLineEdit* cnpj = PaginaNovoCadContrib->Edit(QStringLiteral("CNPJ"));
    const QString texto = Rotinasgerais::Trim(cnpj->text());
    if (forma.match(texto).hasMatch()) cnpj->setText(Rotinasgerais::SoDigitos(texto));
    return true;
}

// Answers 0 when the row may go and 1 when something holds it. The module's own test comes first
// and settles the matter if it finds a reason; only then are the fiscal actions searched by the
// values the row carries.
int TFrCadastrosApl2::MotivoNaoExcluirNovoCadContrib(const QString& codigo) {
    Tdmarquivosapl& dm = Modulo();
    if (dm.MotivoNaoExcluirNovoCadContrib(codigo) != 0) return 1;
    // The fiscal actions also name their taxpayer by its CNPJ or its state
    // registration.
    fb::Query q(*dm.db(), dm.tr());
    q.setSql(QStringLiteral("SELECT CNPJ, INSCRICAO FROM ") + kTabela + QStringLiteral(" WHERE CODIGO = ") +
             consulta::InteiroSql(codigo));
    q.Open();
    // Only values that are not NULL are collected. A code without a row also leaves the list
    // empty.
    QStringList valores;
    if (!q.Eof())
        for (const char* c : {"CNPJ", "INSCRICAO"})
            if (!q.FieldByName(QLatin1String(c)).IsNull()) valores << q.FieldByName(QLatin1String(c)).AsString();
    q.Close();
    // Without this exit the next SELECT would end in a WHERE with no condition and fail. A row
    // with neither value cannot be named by a fiscal action in this way.
    if (valores.isEmpty()) return 0;
    QStringList condicoes;
    for (const QString& v : std::as_const(valores))
        condicoes << QStringLiteral("CODCONTRIB = ") + consulta::InteiroSql(v);
    // A row with both values gives two conditions joined by OR, so a match on either is enough.
    // FIRST 1 suffices because only the existence of an action matters, not how many there are.
    q.setSql(QStringLiteral("SELECT FIRST 1 CODIGO FROM AA0360_ACOESFISCAIS WHERE ") +
             condicoes.join(QStringLiteral(" OR ")));
    q.Open();
    const bool nomeada = !q.Eof();
    q.Close();
    return nomeada ? 1 : 0;
}

// Gives the current row the code typed in Edit84. The row is found by its CNPJ, since CODIGO is
// the very column being changed. The command is shown for confirmation first, and a refusal leaves
// both the table and the edit as they were.
void TFrCadastrosApl2::Button115Click() {
    fb::Query* q = PaginaNovoCadContrib->Dados();
    if (!q || !q->Active() || q->IsEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const QString cnpj = std::as_const(*q).FieldByName(QStringLiteral("CNPJ")).AsString();
    // One to nine digits keep the code at 999,999,999 or less, which fits a 32-bit integer. An
    // empty edit, a sign or a decimal point is refused, so the text can go into the SQL as it is.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    const QString codigo = Rotinasgerais::Trim(Edit84->text());
    if (!inteiro.match(codigo).hasMatch())
        throw registros::ErroCadastro(QStringLiteral("VALOR INVÁLIDO no campo código: '") + Edit84->text() +
                                      QStringLiteral("' (um número inteiro)"));
    LinhasSql.clear();
    LinhasSql << QStringLiteral("UPDATE ") + kTabela << QStringLiteral("SET CODIGO = ") + codigo
              << QStringLiteral("WHERE CNPJ = ") + consulta::InteiroSql(cnpj);
    if (!Rotinasgerais::Pergunta(LinhasSql.join(QLatin1Char('\n')))) return;
    Modulo().EnviaComandoDb(LinhasSql);
    AtualizaNovoCadContrib(QString());
    // Offers the next number, so that a run of rows can be numbered one after another: after 41
    // the edit shows 42. After 999999999 it shows a ten-digit number, which the pattern above
    // refuses.
    Edit84->setText(QString::number(codigo.toLongLong() + 1));
}

void TFrCadastrosApl2::DBGrid1TitleClick(int coluna) { AtualizaNovoCadContrib(DBGrid1->Column(coluna).FieldName()); }

void TFrCadastrosApl2::Button2Click() {
    // The dialog belongs to the module and is taken by reference, so whatever is set here stays in
    // it. That is why folder, name and filter are all set before it is opened, the filter being
    // emptied on purpose.
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = Rotinasgerais::PastaExportaExcel();
    dialogo.FileName = QStringLiteral("Brevanton_CadEmpresasNovo.csv");
    dialogo.Filter = QString();
    if (!dialogo.Execute()) return;
    fb::Query* q = PaginaNovoCadContrib->Dados();
    // Tested once a file has been chosen and before anything is exported, so a closed list gives a
    // message and no export.
    if (!q || !q->Active()) throw registros::ErroCadastro(QStringLiteral("a lista de empresas não está aberta"));
    Rotinasgerais::ExportaCsv(dialogo.FileName, *q, false);
}

// Leaves the selection page without importing anything; the grid is released before the register
// list is shown again.
void TFrCadastrosApl2::BitBtn2Click() {
    Modulo().LiberaGrade(DBGrid2);
    PageControlTab1->setActivePage(TabSheet1_1);
}

// The import has to run before LiberaGrade, because it reads its rows from DBGrid2. If it throws,
// the lines after it are skipped, so the user stays on this page with the grid still open. With
// nothing selected the import returns at once and the user simply goes back to the list.
void TFrCadastrosApl2::BitBtn3Click() {
    CnpjsSelecionadosImporta.clear();
    const QString cnpjs = Rotinasfirebird::FiltroLinhasGrid(DBGrid2, QStringLiteral("CNPJ"));
    // The separator must be the one FiltroLinhasGrid puts between the values. The test for empty
    // is needed because splitting an empty text gives a list of one empty entry, which would pass
    // for a selection.
    if (!cnpjs.isEmpty()) CnpjsSelecionadosImporta = cnpjs.split(QStringLiteral(", "));
    ImportaEmpresasSelecionadas();
    Modulo().LiberaGrade(DBGrid2);
    PageControlTab1->setActivePage(TabSheet1_1);
}

void TFrCadastrosApl2::ImportaEmpresasSelecionadas() {
    fb::Query* q = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr;
    const QList<fb::Query::Bookmark> linhas = DBGrid2->SelectedRows();
    // The CNPJ list only tells whether there is something to do; the rows themselves are reached
    // through the grid's bookmarks.
    if (CnpjsSelecionadosImporta.isEmpty() || linhas.isEmpty() || !q) return;
    Tdmarquivosapl& dm = Modulo();
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    // Sixteen columns and sixteen marks, filled by position from l.valores below, so a column
    // added here needs its value at the same place there. The register's END_CODIGO, DDD, FONES,
    // EMAIL and ATIVIDADE_DESCR are not named and are left to the table's defaults.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + kTabela +
                                QStringLiteral(" (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, NOME_FANTASIA, INSCRICAO, "
                                               "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_COMPLEM, END_NUMERO, END_BAIRRO, "
                                               "END_DISTRITO, END_MUNICIPIO, END_CEP, END_UF) VALUES "
                                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values of every selected row are read first; then they go in one
    // unit of work, so that a failure leaves none of them.
    struct Linha {
        QString cnpj;
        std::vector<fb::Value> valores;
    };
    std::vector<Linha> lidas;
    // Reading moves the grid's cursor from one selected row to the next, so the place where the
    // user stood is remembered and restored after the loop.
    const fb::Query::Bookmark volta = q->GetBookmark();
    for (fb::Query::Bookmark b : linhas) {
        q->GotoBookmark(b);
        const fb::Query& r = *q;
        Linha l;
        l.cnpj = r.FieldByName(QStringLiteral("CNPJ")).AsString();
        // The first slot is a placeholder for the new CODIGO, filled just before the insert. The
        // source's own CODIGO goes to ANTCOD_ESTAB and its COD_EM_EMPRESA to ANTCOD_EMP, so the
        // old codes are kept next to the new one.
        l.valores = {fb::Value(),           Numero(r, "CNPJ"),           Numero(r, "COD_EM_EMPRESA"),
                     Numero(r, "CODIGO"),   Texto(r, "NOME"),            Texto(r, "FANTASIA"),
                     Numero(r, "INSCRICAO"), Texto(r, "END_LOGRAD_TIPO"), Texto(r, "END_LOGRAD_NOME"),
                     Texto(r, "END_COMPLEM"), Texto(r, "END_NUMERO"),     Texto(r, "END_BAIRRO"),
                     Texto(r, "END_DISTRITO"), Texto(r, "END_MUNICIPIO"), Texto(r, "END_CEP"),
                     Texto(r, "END_UF")};
        lidas.push_back(std::move(l));
    }
    q->GotoBookmark(volta);
    // Remembers which row is being written, so that the error message can name its CNPJ. It is
    // still null if the unit fails before reaching the first row, and the message then carries an
    // empty CNPJ.
    const Linha* atual = nullptr;
    try {
        dm.Unidade([&] {
            for (Linha& l : lidas) {
                atual = &l;
                // The code is requested inside the unit, one row at a time and right before its
                // insert, not for the whole batch in advance.
                l.valores[0] = fb::Value(fb::Value::Storage(int64_t(dm.ProximoCodigo(kTabela))));
                insere.Execute(l.valores);
            }
        });
    } catch (const std::exception& e) {
        throw registros::ErroCadastro(QStringLiteral("estabelecimento de CNPJ ") + (atual ? atual->cnpj : QString()) +
                                      QStringLiteral(" não importado: ") + registros::TextoFalha(e) +
                                      QStringLiteral("\nnenhum estabelecimento foi importado"));
    }
    // Reached only after the unit has succeeded, so the list is run again with the new rows in the
    // table.
    MostraNovoCadContrib(QString());
}
