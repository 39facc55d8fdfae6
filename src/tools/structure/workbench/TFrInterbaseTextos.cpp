// The five ready-to-copy texts the workbench writes for the current table.

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/RotinasChaves.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TextoAccess.h"
#include "tools/structure/workbench/TextoAjustaTabela.h"
#include "tools/structure/workbench/TextoConfere.h"
#include "tools/structure/workbench/TextoDataModule.h"
#include "ui/CaixaEditavel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <array>

namespace pranchelo {

namespace {

// The same idea as the separator of the SPED page but shorter, 48 characters in all. It divides
// the sections inside one text.
const QString& Separador46() {
    static const QString s = QStringLiteral("//") + QString(46, QLatin1Char('-'));
    return s;
}

// The SQL type text of the "Classes" text, by client kind 0 to 22.
const std::array<const char*, 23>& TiposSqlClasses() {
    // The position is the client kind, so entries can't be reordered or dropped.
    // CriaTextoEstruturaTabela checks the range 0 to 22 before indexing. Entries that already
    // contain a parenthesis, such as "char(1)" at 5, are recognised there and get no size
    // appended.
    static const std::array<const char*, 23> t = {
        "ftUnknown", "varchar", "smallint", "integer",    "word",       "char(1)",  "double precision", "decimal(16,2)",
        "numeric(16,2)", "date", "time",    "DateTime",   "char",       "varchar",  "integer",          "blob",
        "blob",      "blob",     "blob",    "paradoxole", "dbaseole",   "integer",  "Bigint"};
    return t;
}

// Gives back an editor's lines for saving, and throws when the editor shows just part of its text,
// so a shortened text never reaches a file. An empty editor gives an empty list, where split alone
// would give one blank line.
QStringList Linhas(const QPlainTextEdit* m) {
    if (!ui::TextoInteiro(m))
        throw Rotinasgerais::Erro(ui::RecusaTextoCortado(QStringLiteral("gravado nem executado")));
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// A text made or read into a box the user edits: whole and editable when
// the box holds it, else shown in part and read-only, and then never
// given back (Linhas refuses it). A box read-only of its own stays so.
void Escreve(QPlainTextEdit* memo, const QStringList& linhas) {
    // Taken before the new text goes in, because that call can change both answers. Read-only with
    // the whole text means the box was made so on purpose. Read-only with a partial text is left
    // from an earlier oversized text, and must not stick once a shorter one fits.
    const bool soLeitura = memo->isReadOnly() && ui::TextoInteiro(memo);
    ui::PoeTextoEditavel(memo, linhas.join(QLatin1Char('\n')));
    if (soLeitura) memo->setReadOnly(true);
}

// The option lines and AddIndex line of each index of the table.
void LinhasIndices(fb::Database& db, const QString& tabela, QStringList& l) {
    // Options start from aa.Clear() for each index, or the generated code would carry ixUnique
    // from one index into the next. Fields are joined by semicolons, so an index on CODIGO and
    // NOME gives "CODIGO;NOME". In an expression the backslashes are doubled before the quotes are
    // escaped; the other order would double the backslashes that the escaping adds.
    for (const fb::IndexInfo& i : fb::catalog::Indices(db, tabela)) {
        l << QStringLiteral("    aa.Clear();");
        if (i.primary) l << QStringLiteral("    aa << ixPrimary;");
        if (i.unique) l << QStringLiteral("    aa << ixUnique;");
        if (i.descending) l << QStringLiteral("    aa << ixDescending;");
        if (!i.expression.isEmpty()) l << QStringLiteral("    aa << ixExpression;");
        // An expression index is given by its expression where the fields
        // would stand, as a C++ string.
        const QString campos = i.expression.isEmpty()
                                   ? i.fields.join(QLatin1Char(';'))
                                   : DuplicaBarras(i.expression).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        l << QStringLiteral("    TbCria->AddIndex( \"") + i.name + QStringLiteral("\", \"") + campos +
                 QStringLiteral("\", aa );");
        l << QStringLiteral("    TbCria->Close();");
    }
}

// The name highlighted in the list, or an empty string when there is no current item. It is read
// apart from tb.TableName(), and the callers that use both rely on list and table being on the
// same one.
QString TabelaDaLista(const QListWidget* lista) {
    const QListWidgetItem* it = lista->currentItem();
    return it ? it->text() : QString();
}

}  // namespace

// Runs the five writers in turn, all reading the table that tb stands on. Each clears its editor
// first and fills it at the end, so if one throws, its own editor is left blank and the writers
// after it don't run, leaving their editors with the previous table's text.
void TFrInterbase::CriaTextosTabela() {
    CriaTextoCriaArquivo();
    CriaTextoCriaTabela();
    CriaTextoEstruturaTabela();
    CriaTextoInsertUpdate();
    CriaTextoSqlCriaTabela();
}

// Writes four sections into Memo4: code that re-creates the table with its indexes, then code that
// empties the edit boxes, sends them to the record and loads them from it. The last three suppose
// an edit box named "Ed" plus the field's name, so a field NOME works with EdNOME.
void TFrInterbase::CriaTextoCriaArquivo() {
    Memo4->clear();
    QStringList l;
    // The aa declared in this text is the variable that the lines from LinhasIndices clear and
    // fill, so the declaration has to come before them.
    l << Separador46() << QStringLiteral("//---------------- CriaArquivo -----------------")
      << QStringLiteral("    TIndexOptions aa;") << QStringLiteral("    if( TbCria->Active ) TbCria->Close();")
      << QStringLiteral("    TbCria->TableName = \"") + DuplicaBarras(tb.TableName()) + QStringLiteral("\";")
      << QStringLiteral("    TbCria->FieldDefs->Clear();");
    // The kind and size come from TipoClienteDoCampo, not from the SQL type's name. The closing
    // false is the VCL's "required" argument, so the generated definition marks no field as
    // required, whatever the real table demands.
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const fb::FieldDef& f = tb.FieldDefs(i);
        const TipoCliente k = TipoClienteDoCampo(f);
        // The line takes a field type: its name, as the desktop tables'
        // re-creation text writes it.
        l << QStringLiteral("    TbCria->FieldDefs->Add( \"") + f.name + QStringLiteral("\", ") + StringTipoCampo(k.tipo) +
                 QStringLiteral(" , ") + QString::number(k.tamanho) + QStringLiteral(", false );");
    }
    // The index lines follow CreateTable because AddIndex works on a table that already exists.
    l << QStringLiteral("    TbCria->CreateTable();") << QStringLiteral("    TbCria->Open();");
    LinhasIndices(db, tb.TableName(), l);
    l << Separador46() << QStringLiteral("// ApagaEdits");
    for (int i = 0; i < tb.FieldCount(); ++i) l << QStringLiteral("    Ed") + tb.FieldDefs(i).name + QStringLiteral("->Text = \"\";");
    l << Separador46() << QStringLiteral("// EnviaDadosParaArquivo");
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const QString n = tb.FieldDefs(i).name;
        l << QStringLiteral("    TbManutencao->FieldByName( \"") + n + QStringLiteral("\" )->AsString = ") +
                 QStringLiteral("    Ed") + n + QStringLiteral("->Text;");
    }
    l << Separador46() << QStringLiteral("// CarregaDadosDoArquivo");
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const QString n = tb.FieldDefs(i).name;
        l << QStringLiteral("    Ed") + n + QStringLiteral("->Text = ") + QStringLiteral("    TbManutencao->FieldByName( \"") + n +
                 QStringLiteral("\" )->AsString;");
    }
    Escreve(Memo4, l);
}

// Writes Memo11 in the pieces a table-creating class needs: the registration of the name, a tested
// call, an untested call, and the CriaTabela method itself. The column list comes from tb, and the
// primary key is looked up in the database.
void TFrInterbase::CriaTextoCriaTabela() {
    Memo11->clear();
    const QString t = tb.TableName();
    QStringList l;
    // Here ix++ follows the test and the call, so ix enters at the table's own position, 0 for the
    // first. The SPED text of the same shape increments first, so the two sets of lines can't
    // share one run of ix without adjusting it. The CREATE TABLE line takes its name from ListBox1
    // and the others from tb.
    l << Separador46() << QStringLiteral("TabEsperadas->Add( \"") + t + QStringLiteral("\" );") << QString()
      << QStringLiteral("if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )")
      << QStringLiteral("    CriaTabela") + t + QStringLiteral("( ix );") << QStringLiteral("ix++;") << QString()
      << QStringLiteral("    CriaTabela") + t + QStringLiteral("( ix++ );") << QString()
      << QStringLiteral("void TIbTabFiscal::CriaTabela") + t + QStringLiteral("( int ix )") << QStringLiteral("{")
      << QStringLiteral("    TIBSQL *sq = new TIBSQL( Application ); ") << QStringLiteral("    try ")
      << QStringLiteral("    { ") << QStringLiteral("        sq->Database = db; ")
      << QStringLiteral("        sq->Transaction = tr; ") << QStringLiteral("        sq->SQL->Clear(); ") << QString()
      << QStringLiteral("        sq->SQL->Add( \"CREATE TABLE ") + TabelaDaLista(ListBox1) + QStringLiteral("\" );")
      << QStringLiteral("        sq->SQL->Add( \"(\" );");
    // A comma follows every column but the last: with three fields, i + 1 is 1, 2 and 3, and only
    // the third fails the comparison. The closing parenthesis is a line of its own after the loop.
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const fb::FieldDef& f = tb.FieldDefs(i);
        const TipoCliente k = TipoClienteDoCampo(f);
        // The Firebird type of the field's kind, which carries its length or
        // decimals where the type takes them.
        l << QStringLiteral("        sq->SQL->Add(     \"") + f.name + QLatin1Char(' ') + TipoFirebirdDoCliente(k.tipo, k.tamanho) +
                 (i + 1 < tb.FieldCount() ? QStringLiteral(",") : QString()) + QStringLiteral("\" );");
    }
    l << QStringLiteral("        sq->SQL->Add( \")\" );") << QStringLiteral("        sq->ExecQuery();") << QString();
    // A table without a primary key gets no ALTER TABLE. The key is added by a second command, so
    // the text clears the generated SQL before filling it again.
    if (TemChavePrimaria(ibsql1, t)) {
        const QString chave = CamposChavePrimaria(QrLookup, t);
        l << QStringLiteral("        sq->SQL->Clear();")
          << QStringLiteral("        sq->SQL->Add( \"ALTER TABLE ") + t + QStringLiteral(" ADD PRIMARY KEY ( ") + chave +
                 QStringLiteral(" )\" );")
          << QStringLiteral("        sq->ExecQuery();") << QString();
        // The generator lines are for tables whose whole key is the column CODIGO. A key of
        // several columns that includes CODIGO is a different text and doesn't match. The commit
        // and the new transaction are part of this case, so other tables' texts leave the
        // transaction open for the caller.
        if (chave == QLatin1String("CODIGO"))
            l << QStringLiteral("        CriaGenerator_Procedure2( sq, \"") + t + QStringLiteral("\" );")
              << QStringLiteral("        tr->Commit();") << QStringLiteral("        tr->StartTransaction();") << QString();
    }
    l << QStringLiteral("    }") << QStringLiteral("    __finally") << QStringLiteral("    {") << QStringLiteral("        delete sq;")
      << QStringLiteral("    }") << QStringLiteral("}");
    Escreve(Memo11, l);
}

// Fills two editors. Memo18 gets the table, foreign key and index code from the catalog structure,
// followed by a second creation text built from tb's fields. Memo30 gets a catalog query for the
// same table, to be run by hand.
void TFrInterbase::CriaTextoEstruturaTabela() {
    Memo18->clear();
    Memo30->clear();
    const QString t = tb.TableName();
    TEstrubTabIb estrutura;
    estrutura.Limpa();
    // The structure is read once and serves twice: for the three texts just below, and further
    // down for the type of a column whose kind is outside the TiposSqlClasses table.
    estrutura.ObtemEstruturaTabelaIb(QrEstruIb, t);
    QStringList l;
    estrutura.TextoCppCriaTabela(l, 2);
    estrutura.TextoCppChavesEstrang(l, 2);
    estrutura.TextoCppIndices(l, 2);

    // Leaves the query object closed and without SQL. The statement built below goes to Memo30 as
    // text and is not executed here.
    QrNovoSystb.Close();
    QrNovoSystb.SQL().clear();
    const QString daLista = TabelaDaLista(ListBox1);
    // RDB$TYPES keeps the names of many code lists in one table, told apart by RDB$FIELD_NAME.
    // That is why each join on it also fixes the list's name: without it, one type number would
    // match rows of other lists and repeat the column. The joins are outer, so a column whose type
    // or subtype has no name there is still listed.
    Escreve(Memo30, {"SELECT", "A.RDB$RELATION_NAME,", "A.RDB$FIELD_NAME,", "C.RDB$TYPE_NAME,", "B.RDB$FIELD_LENGTH,",
                     "B.RDB$FIELD_PRECISION,", "B.RDB$FIELD_SCALE,", "A.RDB$FIELD_SOURCE,", "C.RDB$TYPE,",
                     "A.RDB$FIELD_POSITION,", "A.RDB$UPDATE_FLAG,", "A.RDB$FIELD_ID,", "A.RDB$SYSTEM_FLAG,",
                     "A.RDB$NULL_FLAG,", "B.RDB$FIELD_TYPE,", "B.RDB$FIELD_SUB_TYPE,", "B.RDB$CHARACTER_LENGTH,",
                     "B.RDB$CHARACTER_SET_ID,", "C.RDB$SYSTEM_FLAG,", "D.RDB$FIELD_NAME,", "D.RDB$TYPE,",
                     "D.RDB$TYPE_NAME,", "D.RDB$SYSTEM_FLAG", "FROM RDB$RELATION_FIELDS A", "LEFT OUTER JOIN RDB$FIELDS B",
                     "ON( B.RDB$FIELD_NAME = A.RDB$FIELD_SOURCE )", "LEFT OUTER JOIN RDB$TYPES C",
                     "ON( C.RDB$TYPE = B.RDB$FIELD_TYPE AND C.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' )",
                     "LEFT OUTER JOIN RDB$TYPES D",
                     "ON( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )",
                     "WHERE A.RDB$RELATION_NAME = '" + NomeLiteral(daLista) + "'"});

    l << QString() << QString() << QStringLiteral("NomeClasse=") + t << QStringLiteral("{")
      << QStringLiteral("    TStringList *st = new TStringList();") << QStringLiteral("    try") << QStringLiteral("    {")
      << QStringLiteral("        st->Add( \"CREATE TABLE ") + daLista + QStringLiteral("( \" );");
    for (int i = 0; i < tb.FieldCount(); ++i) {
        const fb::FieldDef& f = tb.FieldDefs(i);
        const TipoCliente k = TipoClienteDoCampo(f);
        // Stays empty unless one of the two branches fills it. The second takes the structure's
        // column i for tb's field i, so it depends on both listing the columns in the same order,
        // and its bound covers a structure with fewer columns.
        QString tipo;
        // Kind 1 with size 40 gives "varchar(40)". Kind 8 stays "numeric(16,2)" whatever its size,
        // and a size of 0 adds nothing. The range test is what keeps the array index valid.
        if (k.tipo >= 0 && k.tipo <= 22) {
            tipo = QString::fromLatin1(TiposSqlClasses()[size_t(k.tipo)]);
            // A type that carries its own precision ("numeric(16,2)") takes
            // no size after it.
            if (k.tamanho > 0 && !tipo.contains(QLatin1Char('(')))
                tipo += QLatin1Char('(') + QString::number(k.tamanho) + QLatin1Char(')');
        } else if (i < estrutura.QuantCampos()) {
            // A kind past the table (BIGINT): the column's own type.
            tipo = estrutura.Campo(i).TextoTipoSql();
            // TextoTipoSql can end with the NOT NULL clause, and the line below still adds the
            // character set after the type, so the clause is taken out first.
            tipo.remove(QStringLiteral(" NOT NULL"));
        }
        l << QStringLiteral("        st->Add( \"\\\"") + f.name + QStringLiteral("\\\" ") + tipo +
                 QStringLiteral(" CHARACTER SET NONE, \" );");
    }
    l << QStringLiteral("    }") << QStringLiteral("    __finally") << QStringLiteral("    {")
      << QStringLiteral("        delete st;") << QStringLiteral("    }") << QString();
    LinhasIndices(db, t, l);
    l << QStringLiteral("}");
    Escreve(Memo18, l);
}

// Writes Memo14 with an INSERT holding the values of tb's current row and an UPDATE with empty
// values to fill in. The row is only read; neither command is executed.
void TFrInterbase::CriaTextoInsertUpdate() {
    Memo14->clear();
    const QString t = tb.TableName();
    const int n = tb.FieldCount();
    QStringList l;
    l << QString() << QStringLiteral("//------------------------- insere dados------------------------") << QString()
      << QStringLiteral("INSERT INTO ") + t << QStringLiteral("(");
    for (int i = 0; i < n; ++i) l << tb.FieldDefs(i).name + (i + 1 < n ? QStringLiteral(", ") : QString());
    l << QStringLiteral(")") << QStringLiteral("VALUES ") << QStringLiteral("(");
    // Fields can be read only from an open table standing on a row. Otherwise every value is
    // written as '', and the INSERT keeps one value per column.
    const bool temLinha = tb.Active() && !tb.IsEmpty();
    for (int i = 0; i < n; ++i) {
        QString v = temLinha ? tb.Fields(i).AsString() : QString();
        // A quote inside a value is doubled, so D'AGUA comes out as 'D''AGUA' and doesn't end the
        // literal early. Values of every type are written between quotes, numbers and dates
        // included.
        v.replace(QLatin1Char('\''), QStringLiteral("''"));
        l << QLatin1Char('\'') + v + QLatin1Char('\'') + (i + 1 < n ? QStringLiteral(", ") : QString());
    }
    l << QStringLiteral(");") << QString() << QString()
      << QStringLiteral("//------------------------- altera dados------------------------") << QString()
      << QStringLiteral("UPDATE ") + t;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("SET ") + tb.FieldDefs(i).name + (i + 1 < n ? QStringLiteral(" = '', ") : QStringLiteral(" = ''"));
    l << QString();
    Escreve(Memo14, l);
}

// Reads the structure again into an object of its own instead of sharing the one from
// CriaTextoEstruturaTabela, so either writer can run without the other having run before.
void TFrInterbase::CriaTextoSqlCriaTabela() {
    Memo34->clear();
    TEstrubTabIb estrutura;
    estrutura.Limpa();
    estrutura.ObtemEstruturaTabelaIb(QrEstruIb, tb.TableName());
    QStringList l;
    estrutura.TextoSqlCriaTabela(l, 0);
    Escreve(Memo34, l);
}

}  // namespace pranchelo

#include "common/Geralbrevanton_4.h"
#include "tools/structure/metadata/TInfCampoTabela.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <memory>

namespace pranchelo {

namespace {

// Uses the application's settings object when there is one, else opens the same role's file into
// the caller's pointer. In the second case the reference is valid just as long as that pointer
// lives, so the caller declares it before the call and keeps it until its last read or write.
ini::IniFile& Configuracao(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

// Qt separates the entries of a file filter with two semicolons; the first is the one offered at
// the start. Both class exports use this text.
const QString& FiltroTxt() {
    static const QString f = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    return f;
}

}  // namespace

// Generates the access class for every table in ListBox1, not just the selected one. As nothing is
// cleared beforehand, a failure leaves the source and header of the previous run visible and still
// matching each other.
void TFrInterbase::Button27Click() {
    QStringList tabelas;
    for (int i = 0; i < ListBox1->count(); ++i) tabelas << ListBox1->item(i)->text();
    OpcoesTextoAccess opcoes;
    opcoes.usandoDataModule = CheckBox1->isChecked();
    opcoes.nomeDataModule = Edit9->text();
    opcoes.nomeClasse = Edit6->text();
    QStringList fonte, cabecalho;
    // The memos change only once the whole text is made.
    TextoCriaAccess(db, tabelas, opcoes, fonte, cabecalho);
    PageControl7->setActivePage(TabCpp);
    Escreve(Memo5, fonte);
    Escreve(Memo6, cabecalho);
}

// Generates the adjusting functions for all the listed tables, definitions in Memo9 and
// declarations in Memo10. Both are emptied first, so after a failure the partial definitions stand
// beside an empty Memo10 and not beside declarations from an earlier run.
void TFrInterbase::Button7Click() {
    Memo9->clear();
    Memo10->clear();
    QStringList tabelas;
    for (int i = 0; i < ListBox1->count(); ++i) tabelas << ListBox1->item(i)->text();
    // Declared outside the try so that the handler can still reach the lines already appended when
    // a table fails.
    QStringList definicoes, declaracoes;
    try {
        CriaFuncoesAjustaTabela(db, tabelas, Edit10->text(), definicoes);
    } catch (...) {
        // What was made before the failing table stays.
        Escreve(Memo9, definicoes);
        // Rethrown as it came, so the error is still reported by whoever handles it, after the
        // partial text is on screen.
        throw;
    }
    CriaDeclaracoesAjustaTabela(tabelas, declaracoes);
    Escreve(Memo9, definicoes);
    Escreve(Memo10, declaracoes);
}

// Writes the data module's source and header from all the listed tables. Its name comes from
// Edit9, the same box Button27Click reads, so the access class refers to the module by the name
// used here. The editors are cleared before the work, and a failure leaves both blank.
void TFrInterbase::BtCriarTextoDModCriaClick() {
    Memo2->clear();
    Memo3->clear();
    QStringList tabelas;
    for (int i = 0; i < ListBox1->count(); ++i) tabelas << ListBox1->item(i)->text();
    QStringList fonte, cabecalho;
    TextoDataModule(db, tabelas, Edit9->text(), CheckBox5->isChecked(), fonte, cabecalho);
    Escreve(Memo2, fonte);
    Escreve(Memo3, cabecalho);
}

// Saves the pair from Memo2 and Memo3 in a fixed order: read both, ask for the name, ask about
// overwriting, check the characters, write. Every refusal comes before the first write, so a "no"
// for the header also leaves the source file untouched.
void TFrInterbase::BtSalvarTextoDModCriaClick() {
    // Both texts are taken before anything is asked or written: a pair with
    // either shown in part is refused whole.
    const QStringList fonte = Linhas(Memo2), cabecalho = Linhas(Memo3);
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Salvar"), QString(), QString(),
                                                     QStringLiteral("Arquivos Sql (*.sql);;Arquivos Txt (*.txt);;Todos os Arquivos (*.*)"));
    if (escolhido.isEmpty()) return;
    // The pair written is X.cpp and X.h: each is asked about when it
    // exists, as the chosen X.sql never is written.
    const QString base = NomeFonteConfere(escolhido).chopped(4);
    // The base has lost the four characters of ".cpp", so choosing X.sql gives X, and from it
    // X.cpp and X.h side by side in the same folder.
    const QString nomeFonte = base + QStringLiteral(".cpp");
    const QString nomeCabecalho = base + QStringLiteral(".h");
    for (const QString& n : {nomeFonte, nomeCabecalho})
        if (Rotinasgerais::ExisteArquivo(n) &&
            !Rotinasgerais::Pergunta(QStringLiteral("arquivo ") + n + QStringLiteral(" já existe. Grava sobre ele")))
            return;
    // The pair is one save: a character either file cannot hold is said
    // before the first is written.
    Rotinasgerais::RecusaForaDaCp1252(nomeFonte, fonte);
    Rotinasgerais::RecusaForaDaCp1252(nomeCabecalho, cabecalho);
    Rotinasgerais::GravaLinhasTexto(nomeFonte, fonte);
    Rotinasgerais::GravaLinhasTexto(nomeCabecalho, cabecalho);
    // Reached when both writes have returned without throwing; after a failed save neither editor
    // is marked.
    for (QWidget* w : {static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Memo3)}) registros::MarcaPreenchido(w);
}

// Works on the whole database, taking no list from ListBox1, and so asks before starting. The
// editors are filled after the text is complete, which keeps the former pair if the making fails.
void TFrInterbase::BtConfereTabelasClick() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("cria conferência para todos os campos de todas as tabelas"))) return;
    QStringList fonte, cabecalho;
    TextoConfereTabelas(db, fonte, cabecalho);
    Escreve(Memo7, fonte);
    Escreve(Memo8, cabecalho);
}

// Saves the checking code from Memo7 and Memo8. Unlike the data module's save, the texts are
// altered on the way, so they are held in lists that can change and are written back to the
// editors.
void TFrInterbase::Button8Click() {
    QStringList fonte = Linhas(Memo7);
    QStringList cabecalho = Linhas(Memo8);
    // The header is what shows that a pair was already prepared and saved. Without this stop a
    // second save would prepare the same text twice. It comes before the file dialog, so nobody
    // picks a name for a save that can't go on.
    if (TextoConfereJaSalvo(cabecalho)) {
        ui::ShowMessage(QStringLiteral("Este arquivo já foi salvo. Precisa excluir as linhas 1 e 2 do *.h e 1 do *.cpp "
                                       "para salvá-lo novamente"));
        return;
    }
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Salvar"), Rotinasgerais::DiretorioAplicacao(), QString(),
                                                     QStringLiteral("arquivos fontes cpp (*.cpp);;todos os arquivos (*.*)"));
    if (escolhido.isEmpty()) return;
    const QString nomeFonte = NomeFonteConfere(escolhido);
    const QString nomeCabecalho = NomeCabecalhoConfere(escolhido);
    for (const QString& n : {nomeFonte, nomeCabecalho})
        if (Rotinasgerais::ExisteArquivo(n) &&
            !Rotinasgerais::Pergunta(QStringLiteral("arquivo ") + n + QStringLiteral(" já existe. Grava sobre ele")))
            return;
    // Runs after the last question, so a cancel or a "no" leaves the editors as they were and the
    // next click starts from an unprepared text. It needs the header's final name, known only at
    // this point.
    PreparaTextosConfere(nomeCabecalho, fonte, cabecalho);
    // The editors receive the prepared lines, so what is on screen is what goes into the files.
    Escreve(Memo7, fonte);
    Escreve(Memo8, cabecalho);
    // The pair is one save: a character either file cannot hold is said
    // before the first is written.
    Rotinasgerais::RecusaForaDaCp1252(nomeFonte, fonte);
    Rotinasgerais::RecusaForaDaCp1252(nomeCabecalho, cabecalho);
    Rotinasgerais::GravaLinhasTexto(nomeFonte, fonte);
    Rotinasgerais::GravaLinhasTexto(nomeCabecalho, cabecalho);
    for (QWidget* w : {static_cast<QWidget*>(Memo7), static_cast<QWidget*>(Memo8)}) registros::MarcaPreenchido(w);
}

// Exports the field list of TabelaAtual in one step, without showing it in a grid. For a table
// CLIENTES the proposed name is classe_CLIENTES_CPP.txt. The name is asked first, so a cancel
// opens no query.
void TFrInterbase::BbExportaCriaClasseClick() {
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Exporta Para Cria Classe"), QString(),
                                                     QStringLiteral("classe_") + TabelaAtual + QStringLiteral("_CPP.txt"),
                                                     FiltroTxt(), QStringLiteral("txt"));
    if (escolhido.isEmpty()) return;
    // The field list of the current table: the rows the writer reads.
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas do catálogo não criado"));
    ui::DataSource* campos = dmarquivos->AbreRDBCamposTab(TabelaAtual, QString());
    try {
        TextoClasseTInf(*campos->DataSet(), escolhido);
    } catch (...) {
        // The list is closed on both ways out, here before the error goes on and below after a
        // good write, so no open query is left behind.
        campos->DataSet()->Close();
        throw;
    }
    campos->DataSet()->Close();
}

// First half of the export in two steps: opens the field list and shows it in DBGrid24, where it
// stays open for Button34Click to write. It stops only when the list has neither a selection nor a
// current item, and the table shown is TabelaAtual.
void TFrInterbase::Button4Click() {
    if (ListBox1->selectedItems().isEmpty() && !ListBox1->currentItem()) {
        ui::dialogs().Message(QStringLiteral("nenhuma tabela seleciona"));
        return;
    }
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas do catálogo não criado"));
    ui::DataSource* campos = dmarquivos->AbreRDBCamposTab(TabelaAtual, QString());
    // The grid is released from its previous list before it receives the new one.
    dmarquivos->DesligaGrade(DBGrid24);
    DBGrid24->setDataSource(campos);
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid24, 200);
    PageControl1->setActivePage(TabSheet15);
}

// Second half of the export: writes the rows open in DBGrid24. The file name is built from
// TabelaAtual, so it names the right table as long as that hasn't changed since Button4Click
// filled the grid. The list is not closed afterwards, because the grid still shows it.
void TFrInterbase::Button34Click() {
    const QString nome = QStringLiteral("classe_") + TabelaAtual + QStringLiteral("_CPP.txt");
    fb::Query* campos = DBGrid24->DataSet();
    if (!campos || !campos->Active()) {
        ui::dialogs().Message(QStringLiteral("nenhuma lista de campos: use antes \"Exporta para CriaClasse\""));
        return;
    }
    // Must outlive ini, which may refer to the object it owns; the last use is the WriteString at
    // the end.
    std::unique_ptr<ini::IniFile> proprio;
    ini::IniFile& ini = Configuracao(proprio);
    // The folder of the last successful export, or the application's own while none has been
    // recorded.
    const QString pasta = ini.ReadString(QStringLiteral("PATHS"), QStringLiteral("EXPORTA_CRIA_CLASSE"),
                                         Rotinasgerais::DiretorioAplicacao());
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exporta tabela ") + nome)) return;
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Cria Classe C++"), pasta, nome, FiltroTxt(), QStringLiteral("txt"));
    if (escolhido.isEmpty()) return;
    TextoClasseTInf(*campos, escolhido);
    // Kept only once the file is written.
    ini.WriteString(QStringLiteral("PATHS"), QStringLiteral("EXPORTA_CRIA_CLASSE"), DiretorioComSeparador(escolhido));
}

// Exports the last result shown in DBGrid2 as CSV. The test is on an open query, not on rows, so a
// command that returned no rows still goes on to the export.
void TFrInterbase::Button50Click() {
    fb::Query* resultado = DBGrid2->DataSet();
    if (!resultado || !resultado->Active()) {
        ui::dialogs().Message(QStringLiteral("nenhum comando executado: não há resultado para exportar"));
        return;
    }
    const QString escolhido = ui::dialogs().SaveFile(QStringLiteral("Exporta Planilha"), Rotinasgerais::PastaExportaExcel(),
                                                     QStringLiteral("Exp_Result_Comando_Sql.csv"),
                                                     QStringLiteral("Arquivos Sql (*.sql);;Arquivos Txt (*.txt);;Todos os Arquivos (*.*)"));
    if (escolhido.isEmpty()) return;
    Rotinasgerais::ExportaCsv(escolhido, *resultado, false);
}

// Shows the details of the field on the clicked row.
void TFrInterbase::DBGrid3DblClick() {
    fb::Query* q = DBGrid3->DataSet();
    // Before "ABRE" there is no row to read.
    if (!q || !q->Active() || q->IsEmpty()) return;
    TInfCampoTabela campo;
    // Evaluated left to right: Valido is asked only of data that was loaded, and the window opens
    // only when both agree. Otherwise the double-click does nothing and gives no message.
    if (campo.CarregaDados(*q) && campo.Valido()) campo.MostraDados();
}

}  // namespace pranchelo
