/*
 * Builds the SQL that lists a Firebird database's metadata and hands it, as a function that fills
 * a list of lines, to the query machinery of the base class. The openers return a data source for
 * a grid through Consulta, while the readers use Leitura, which also takes a function that
 * consumes the rows and leaves plain values in local variables. Both need the connection bound
 * first, so the methods that run SQL start with Liga. Order texts pass through ListaOrdem, and
 * names that go into literals here pass through NomeLiteral. The C++ text generator stands apart
 * and touches no database.
 */
#include "tools/structure/metadata/Tdmarquivos.h"

#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "fb/Catalog.h"
#include "queries/builder/TInfConsulta.h"
#include "queries/builder/TParamsPrepTextoCpp.h"
#include "tools/structure/metadata/MontaSqlMetadados.h"
#include "tools/structure/metadata/RotinasChaves.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "ui/Dialogs.h"

namespace pranchelo {

// Null until an instance is assigned to it; constructing a Tdmarquivos does not set it.
Tdmarquivos* dmarquivos = nullptr;

using Rotinasgerais::Trim;

namespace {

// The order line of an order text, which must be a list of column names.
QString LinhaOrdem(const QString& ordem, const char* prefixo = "ORDER BY ") {
    // The text is appended to a statement, so it goes through ListaOrdem first and is never joined
    // as it came. The prefix can be changed because the generators list writes its clause in lower
    // case.
    return QLatin1String(prefixo) + consulta::ListaOrdem(ordem, {});
}

// Being noreturn lets the callers use it as the last branch of a mode test, with no statement
// built after it.
[[noreturn]] void ModoNaoPrevisto(const char* operacao, int modo) {
    throw consulta::ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::") + QLatin1String(operacao) +
                                 QStringLiteral(": PARAMETRO modo não previsto (") + Rotinasgerais::Str(modo) +
                                 QLatin1Char(')'));
}

// The fields of procedures and triggers, the one text of both.
void Sistema(QStringList& l, const char* operacao, const char* tabela, int modo, const QString& ordem) {
    // With modo 0 the text has a WHERE line, with modo 1 it goes straight from FROM to the order
    // line; any other value raises before the text is complete.
    l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + QLatin1String(tabela);
    if (modo == 0) l << QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0");
    else if (modo != 1) ModoNaoPrevisto(operacao, modo);
    // Without an order an empty line is still added, so the last line of the text is the order's
    // place in both cases.
    l << (ordem.isEmpty() ? QString() : LinhaOrdem(ordem));
}

// A WHEN line of the type texts: the type name between apostrophes padded
// to 13 characters.
QString Quando(const char* tipo, const char* resultado) {
    // 'TEXT' is 6 characters with its apostrophes and gets 7 blanks; 'TIMESTAMP' is 11 and gets 2,
    // so THEN lines up and stays separated from the name. A longer type name would need a wider
    // column.
    return QStringLiteral("    WHEN B.RDB$TYPE_NAME = ") +
           Rotinasgerais::CompletaDireita(QLatin1Char('\'') + QLatin1String(tipo) + QLatin1Char('\''), 13, QLatin1Char(' ')) +
           QStringLiteral("THEN '") + QLatin1String(resultado) + QLatin1Char('\'');
}

}  // namespace

// No connection is made here, so the module can be created before dmdb exists; Liga resolves it at
// the first use.
Tdmarquivos::Tdmarquivos(Tdmdb* conexao)
    : consulta::ModuloConsulta(QStringLiteral("Tdmarquivos"), QStringLiteral("em estudo")), conexao_(conexao) {}

Tdmarquivos::~Tdmarquivos() { Desliga(); }

void Tdmarquivos::Desliga() {
    // The pairs are unbound while the connection module is still referenced, and only then is the
    // pointer dropped. A later Liga would start again from dmdb, even if the constructor had been
    // given another module.
    LigaConexao(nullptr, nullptr);
    conexao_ = nullptr;
}

void Tdmarquivos::Liga() {
    // A module given to the constructor wins over the global one, and once taken from dmdb the
    // pointer is kept until Desliga.
    if (!conexao_) conexao_ = dmdb;
    if (!conexao_) throw consulta::ErroConsulta(QStringLiteral("Tdmarquivos: módulo de conexão dmdb não criado"));
    // Binding happens only when the database differs from the one in use, so calling this before
    // each operation leaves pairs that are already bound, and the grids on them, alone.
    if (db() != &conexao_->db) LigaConexao(&conexao_->db, &conexao_->tr);
}

void Tdmarquivos::DesligaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

void Tdmarquivos::EnviaComandoDb(const QStringList& lista) {
    Liga();
    fb::Query& q = ibsql();
    q.Close();
    // The lines become a single entry, joined by line feeds, and run as one statement; a list with
    // several statements is not split.
    q.SQL() = QStringList{lista.join(QLatin1Char('\n'))};
    q.ExecSQL();
    q.Close();
    // Reached only if the statement ran, since a failure raises before it. A retaining commit
    // makes the change permanent but keeps the transaction's context, so lists open on that
    // transaction need not be closed first.
    conexao_->CommitRetaining();
}

ui::DataSource* Tdmarquivos::AbreIndicesFkTabela(const QString& tabela) {
    Liga();
    // The builder captures tabela by reference, which holds because the method's arguments outlive
    // the call to Consulta. The other openers and readers rely on the same thing.
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) { MontaSqlChavesEstrangTabela(l, tabela); });
}

ui::DataSource* Tdmarquivos::AbreSegmentosIndice(const QString& indice) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) { MontaSqlCamposIndice(l, indice); });
}

ui::DataSource* Tdmarquivos::AbreIndicePorNome(const QString& indice) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) { MontaSqlIndice(l, indice); });
}

ui::DataSource* Tdmarquivos::AbreSystemGenerators(int modo, const QString& ordem) {
    Liga();
    // The mode is tested inside the builder, so a refused value raises from within Consulta,
    // before there is a complete statement to run.
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        if (modo == 0) l << QStringLiteral("SELECT * FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0");
        else if (modo == 1) l << QStringLiteral("SELECT * FROM RDB$GENERATORS");
        else ModoNaoPrevisto("AbreSystemGenerators", modo);
        if (!ordem.isEmpty()) l << LinhaOrdem(ordem, "order by ");
    });
}

ui::DataSource* Tdmarquivos::AbreSystemProcedures(int modo, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(),
                    [&](QStringList& l) { Sistema(l, "AbreSystemProcedures", "RDB$PROCEDURES", modo, ordem); });
}

ui::DataSource* Tdmarquivos::AbreSystemTriggers(int modo, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(),
                    [&](QStringList& l) { Sistema(l, "AbreSystemTriggers", "RDB$TRIGGERS", modo, ordem); });
}

ui::DataSource* Tdmarquivos::AbreSystemIndices(int modo, const QString& ordem) {
    Liga();
    // Only modo 1 lifts the filter; any other value, not just 0, lists the user's indexes, and
    // none is refused. The filter's line stays in the text as an empty one when it is lifted.
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("RDB$INDEX_NAME,") << QStringLiteral("RDB$RELATION_NAME,")
          << QStringLiteral("RDB$UNIQUE_FLAG,") << QStringLiteral("RDB$INDEX_ID,") << QStringLiteral("RDB$SYSTEM_FLAG")
          << QStringLiteral("FROM RDB$INDICES")
          << (modo == 1 ? QString() : QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0"))
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY RDB$INDICES.RDB$INDEX_NAME") : LinhaOrdem(ordem));
    });
}

// Lists indexes with their fields, one row per field, beside the constraint that uses the index.
// With modo 1 all of them come, RESTRICAO being null where no constraint matches. With any other
// modo the IS NULL test keeps just those unmatched rows, that is, indexes that back no constraint,
// and leaves out the system's.
ui::DataSource* Tdmarquivos::AbreChavesEstrangeiras(int modo, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        l << QStringLiteral("select A.RDB$RELATION_NAME tabela1,") << QStringLiteral("A.RDB$INDEX_NAME indice1,")
          << QStringLiteral("C.RDB$FIELD_NAME campo1,") << QStringLiteral("B.RDB$INDEX_NAME RESTRICAO")
          << QStringLiteral("from RDB$INDICES A") << QStringLiteral("LEFT OUTER JOIN RDB$RELATION_CONSTRAINTS B")
          << QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$INDEX_NAME )")
          << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C")
          << QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )")
          << (modo == 1 ? QString() : QStringLiteral("WHERE B.RDB$INDEX_NAME IS NULL AND A.RDB$SYSTEM_FLAG <> 1"))
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY A.RDB$RELATION_NAME,A.RDB$INDEX_NAME") : LinhaOrdem(ordem));
    });
}

// The modo is ignored. What is listed are the NOT NULL constraints: for these Firebird keeps the
// column's name in RDB$TRIGGER_NAME, so that column tells which field is mandatory. The alias
// CHECK_NAME keeps the two constraint name columns apart in the result.
ui::DataSource* Tdmarquivos::AbreRestricoesCheck(int, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,")
          << QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$TRIGGER_NAME,")
          << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,")
          << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,")
          << QStringLiteral("RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME CHECK_NAME")
          << QStringLiteral("FROM RDB$RELATION_CONSTRAINTS") << QStringLiteral("LEFT OUTER JOIN RDB$CHECK_CONSTRAINTS")
          << QStringLiteral("ON (RDB$CHECK_CONSTRAINTS.RDB$CONSTRAINT_NAME = RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME)")
          << QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'NOT NULL'")
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME") : LinhaOrdem(ordem));
    });
}

// The modo is ignored. A key comes as one row per field, so a key on ID and SEQ takes two rows
// with the same constraint name. The default order sorts by table alone; for the fields in key
// order CamposChavePrimaria sorts by their position.
ui::DataSource* Tdmarquivos::AbreChavesPrimarias(int, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME,")
          << QStringLiteral("RDB$INDEX_SEGMENTS.RDB$FIELD_NAME,")
          << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_TYPE,")
          << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME,")
          << QStringLiteral("RDB$RELATION_CONSTRAINTS.RDB$CONSTRAINT_NAME,")
          << QStringLiteral("RDB$INDEX_SEGMENTS.RDB$INDEX_NAME") << QStringLiteral("FROM RDB$RELATION_CONSTRAINTS")
          << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS")
          << QStringLiteral("ON (RDB$INDEX_SEGMENTS.RDB$INDEX_NAME = RDB$RELATION_CONSTRAINTS.RDB$INDEX_NAME)")
          << QStringLiteral("WHERE RDB$CONSTRAINT_TYPE= 'PRIMARY KEY'")
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY RDB$RELATION_CONSTRAINTS.RDB$RELATION_NAME") : LinhaOrdem(ordem));
    });
}

// The modo is ignored. In RDB$INDICES the index of a foreign key holds in RDB$FOREIGN_KEY the name
// of the index it refers to, so A joined to B by that name leads from tabela1 to tabela2. C gives
// the fields of the first index and D those of the second. The outer joins also keep indexes that
// refer to no other, with tabela2, indice2 and campo2 null.
ui::DataSource* Tdmarquivos::AbreRelacionamentos(int, const QString& ordem) {
    Liga();
    return Consulta(consulta::OperacaoU(), [&](QStringList& l) {
        l << QStringLiteral("select") << QStringLiteral("A.RDB$RELATION_NAME tabela1,")
          << QStringLiteral("A.RDB$INDEX_NAME indice1,") << QStringLiteral("C.RDB$FIELD_NAME campo1,")
          << QStringLiteral("B.RDB$RELATION_NAME tabela2,") << QStringLiteral("A.RDB$FOREIGN_KEY indice2,")
          << QStringLiteral("D.RDB$FIELD_NAME campo2") << QStringLiteral("from RDB$INDICES A")
          << QStringLiteral("LEFT OUTER JOIN RDB$INDICES B") << QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )")
          << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C")
          << QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )")
          << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS D")
          << QStringLiteral("ON( D.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )")
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY A.RDB$RELATION_NAME,A.RDB$INDEX_NAME") : LinhaOrdem(ordem));
    });
}

// One row per column of the table, joining the column (C) to its domain (A) and the domain's type
// name (B). The tests on C in the WHERE drop domains that no column uses, although the join itself
// is an outer one.
ui::DataSource* Tdmarquivos::AbreRDBCamposTab(const QString& tabela, const QString& ordem) {
    Liga();
    // Unlike the other openers, this one gives its operation a message prefix of its own, which
    // callers see at the start of the error.
    return Consulta(consulta::OperacaoM(QStringLiteral("erro rotina dmarquivos::AbreRDBCamposTab:")), [&](QStringList& l) {
        // RDB$TYPES numbers the values of many system columns, so ABCD keeps only those of
        // RDB$FIELD_TYPE; without that filter one type number would match several names. In each
        // CASE the first true WHEN wins, so the NUMERIC and DECIMAL line must stay ahead of the
        // integer ones: NUMERIC(9,2), stored as LONG with sub-type 1, gives 'double' and
        // 'AsFloat', not 'int' and 'AsInteger'. VARCHAR sizes come from the character length, not
        // the byte length: 20 UTF8 characters read 'VARCHAR( 20 )' though the field takes 80
        // bytes. A type with no WHEN shows its engine name.
        l << QStringLiteral("WITH ABCD AS") << QStringLiteral("(") << QStringLiteral("SELECT")
          << QStringLiteral("RDB$FIELD_NAME,") << QStringLiteral("RDB$TYPE,") << QStringLiteral("RDB$TYPE_NAME,")
          << QStringLiteral("RDB$SYSTEM_FLAG") << QStringLiteral("FROM RDB$TYPES")
          << QStringLiteral("WHERE RDB$FIELD_NAME = 'RDB$FIELD_TYPE'") << QStringLiteral(")") << QString()
          << QStringLiteral("SELECT") << QStringLiteral("C.RDB$RELATION_NAME NOME_TABELA,")
          << QStringLiteral("C.RDB$FIELD_NAME NOME_CAMPO,") << QStringLiteral("C.RDB$FIELD_POSITION,")
          << QStringLiteral("CASE ")
          // A NUMERIC or DECIMAL kept in an integer type is an amount.
          << QStringLiteral("    WHEN A.RDB$FIELD_SUB_TYPE IN (1, 2) AND B.RDB$TYPE_NAME IN ('SHORT', 'LONG', 'INT64') "
                            "THEN 'double'")
          << Quando("TEXT", "AnsiString") << Quando("SHORT", "int")
          << QStringLiteral("    WHEN B.RDB$TYPE_NAME = 'LONG' AND A.RDB$FIELD_LENGTH = 4 THEN 'int'")
          << QStringLiteral("    WHEN B.RDB$TYPE_NAME = 'LONG' AND A.RDB$FIELD_LENGTH = 8 THEN 'long'")
          << Quando("QUAD", "unsigned long") << Quando("FLOAT", "float") << Quando("DOUBLE", "double")
          << Quando("TIMESTAMP", "timestamp") << Quando("VARYING", "AnsiString") << Quando("BLOB", "AnsiString")
          << Quando("CSTRING", "AnsiString") << Quando("BLOB_ID", "int") << Quando("DATE", "AnsiString")
          << Quando("TIME", "AnsiString") << Quando("INT64", "unsigned long")
          << QStringLiteral("    ELSE B.RDB$TYPE_NAME") << QStringLiteral("END TIPO_VARIAVEL,") << QStringLiteral("CASE ")
          << QStringLiteral("    WHEN A.RDB$FIELD_SUB_TYPE IN (1, 2) AND B.RDB$TYPE_NAME IN ('SHORT', 'LONG', 'INT64') "
                            "THEN 'AsFloat'")
          << Quando("TEXT", "AsString") << Quando("SHORT", "AsInteger") << Quando("LONG", "AsInteger")
          << Quando("QUAD", "AsInteger") << Quando("FLOAT", "AsFloat") << Quando("DOUBLE", "AsDouble")
          << Quando("TIMESTAMP", "AsString") << Quando("VARYING", "AsString") << Quando("BLOB", "AsString")
          << Quando("CSTRING", "AsString") << Quando("BLOB_ID", "AsInteger") << Quando("DATE", "AsString")
          << Quando("TIME", "AsString") << Quando("INT64", "AsInteger")
          << QStringLiteral("    ELSE B.RDB$TYPE_NAME") << QStringLiteral("END TIPO_AS,") << QStringLiteral("CASE ")
          << QStringLiteral("    WHEN B.RDB$TYPE_NAME = 'LONG' AND A.RDB$FIELD_LENGTH = 4 THEN 'INT'")
          << QStringLiteral("    WHEN B.RDB$TYPE_NAME = 'LONG' AND A.RDB$FIELD_LENGTH = 8 THEN 'LONG'")
          << QStringLiteral("    WHEN B.RDB$TYPE_NAME = 'VARYING' THEN 'VARCHAR( ' ||A.RDB$CHARACTER_LENGTH || ' )' ")
          << QStringLiteral("    ELSE B.RDB$TYPE_NAME") << QStringLiteral("END TIPO_CAMPO,")
          << QStringLiteral("A.RDB$FIELD_NAME,") << QStringLiteral("B.RDB$TYPE,") << QStringLiteral("B.RDB$TYPE_NAME,")
          << QStringLiteral("A.RDB$CHARACTER_LENGTH,") << QStringLiteral("A.RDB$FIELD_LENGTH,")
          << QStringLiteral("A.RDB$FIELD_SCALE,") << QStringLiteral("A.RDB$FIELD_TYPE,")
          << QStringLiteral("A.RDB$FIELD_SUB_TYPE,") << QStringLiteral("A.RDB$SYSTEM_FLAG")
          << QStringLiteral("FROM RDB$FIELDS A") << QStringLiteral("LEFT OUTER JOIN ABCD B")
          << QStringLiteral("ON( B.RDB$TYPE = A.RDB$FIELD_TYPE )") << QStringLiteral("LEFT OUTER JOIN RDB$RELATION_FIELDS C")
          << QStringLiteral("ON( C.RDB$FIELD_SOURCE = A.RDB$FIELD_NAME )")
          // Every user column, whatever the sub-type of its domain.
          << QStringLiteral("WHERE A.RDB$SYSTEM_FLAG = 0 AND C.RDB$SYSTEM_FLAG = 0")
          << QStringLiteral(" AND C.RDB$RELATION_NAME = '") + NomeLiteral(tabela) + QLatin1Char('\'')
          << (ordem.isEmpty() ? QStringLiteral("ORDER BY C.RDB$RELATION_NAME, C.RDB$FIELD_POSITION") : LinhaOrdem(ordem))
          << QString();
    });
}

// Joins the field names with a comma and a blank, as "ID, SEQ", where CamposChavePrimaria uses a
// bare comma; an index without rows gives an empty text. The connection is opened inside the
// builder, so a failure to connect is raised from within Leitura, like one of the statement.
QString Tdmarquivos::ObtemCamposIndice(const QString& indice) {
    Liga();
    QString campos;
    Leitura(
        consulta::OperacaoU(),
        [&](QStringList& l) {
            conexao_->AbreSeFechado();
            MontaSqlCamposIndice(l, indice);
        },
        [&](fb::Query& q) {
            for (; !q.Eof(); q.Next()) {
                if (!campos.isEmpty()) campos += QStringLiteral(", ");
                campos += Trim(q.FieldByName(QStringLiteral("RDB$FIELD_NAME")).AsString());
            }
        });
    return campos;
}

// Works as ObtemCamposIndice does, on the index's own row instead of its segments.
QString Tdmarquivos::ObtemTabelasIndice(const QString& indice) {
    Liga();
    QString tabelas;
    Leitura(
        consulta::OperacaoU(),
        [&](QStringList& l) {
            conexao_->AbreSeFechado();
            MontaSqlIndice(l, indice);
        },
        [&](fb::Query& q) {
            for (; !q.Eof(); q.Next()) {
                if (!tabelas.isEmpty()) tabelas += QStringLiteral(", ");
                tabelas += Trim(q.FieldByName(QStringLiteral("RDB$RELATION_NAME")).AsString());
            }
        });
    return tabelas;
}

// Reads the index's row, then follows RDB$FOREIGN_KEY to the index it refers to. For FK_ITENS_1 on
// ITENS(PEDIDO) referring to RDB$PRIMARY1 of PEDIDOS(ID), NomeTab is ITENS, NomeIndFk
// RDB$PRIMARY1, TabExtrang PEDIDOS, CampoChave PEDIDO and CampoExtrang ID.
TInfChaveEstrang Tdmarquivos::ObtemChaveEstrangeira(const QString& indice) {
    Liga();
    TInfChaveEstrang chave;
    Leitura(
        consulta::OperacaoU(),
        [&](QStringList& l) {
            conexao_->AbreSeFechado();
            l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM RDB$INDICES")
              << QStringLiteral("WHERE rdb$INDEX_NAME = '") + NomeLiteral(indice) + QLatin1Char('\'') << QString();
        },
        [&](fb::Query& q) {
            // Leaves the record as constructed, and the lookups below are not run.
            if (q.Eof()) return;
            chave.NomeTab = Trim(q.FieldByName(QStringLiteral("RDB$RELATION_NAME")).AsString());
            chave.IdIndice = Trim(q.FieldByName(QStringLiteral("RDB$INDEX_ID")).AsString());
            chave.NomeIndice = Trim(q.FieldByName(QStringLiteral("RDB$INDEX_NAME")).AsString());
            // Must be filled before the lookups of TabExtrang and CampoExtrang, which search by
            // it.
            chave.NomeIndFk = Trim(q.FieldByName(QStringLiteral("RDB$FOREIGN_KEY")).AsString());
            // While this pair is still open: the readers take others.
            chave.TabExtrang = ObtemTabelasIndice(chave.NomeIndFk);
            chave.CampoChave = ObtemCamposIndice(chave.NomeIndice);
            chave.CampoExtrang = ObtemCamposIndice(chave.NomeIndFk);
        });
    return chave;
}

void Tdmarquivos::ObtemCamposDaTabela(const QString& tabela, QStringList& lista) {
    // Tested before anything connects, so an empty name needs no database.
    if (tabela.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nome da tabela vazio"));
        return;
    }
    try {
        Liga();
        // Only a table of the database reaches the statement: a name being
        // typed runs nothing.
        conexao_->AbreSeFechado();
        const QStringList tabelas = fb::catalog::TableNames(conexao_->db);
        QString nome;
        // The exact name comes first, so a table created in quotes as "clientes" is preferred to
        // CLIENTES. The upper-case form is tried only if NomeSql leaves it unchanged; then a typed
        // clientes finds CLIENTES.
        if (tabelas.contains(tabela)) nome = tabela;
        else if (TInfConsulta::NomeSql(tabela.toUpper()) == tabela.toUpper() && tabelas.contains(tabela.toUpper()))
            nome = tabela.toUpper();
        // Cleared only after the table names were read: if the connection or that reading fails,
        // the caller's list is untouched.
        lista.clear();
        if (nome.isEmpty()) return;
        // The query serves for its columns alone: the names are taken from the open result and no
        // row is read.
        Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + TInfConsulta::NomeSql(nome); },
            [&](fb::Query& q) { lista << q.FieldNames(); });
    } catch (const std::exception& e) {
        throw consulta::ErroConsulta(QStringLiteral("ERRO Tdmarquivos::ObtemCamposDaTabela\n") + consulta::TextoDoErro(e));
    }
}

// With 4 blanks and usaQqq false, the line SELECT * becomes st->Add( "SELECT *" ); indented by 4.
// With usaQqq true the lines go to qqq, preceded by its declaration from qr, Close and Clear, and
// followed by Open. The code that receives the text must therefore have an st or a qr in scope.
void Tdmarquivos::TextoCppConsulta(const QStringList& origem, int brancos, QStringList& destino, bool usaQqq) {
    const QString r = Rotinasgerais::RepeteCaractere(QLatin1Char(' '), brancos);
    const QString p = usaQqq ? QStringLiteral("qqq->SQL->Add( ") : QStringLiteral("st->Add( ");
    // Happens before origem is read, so the two arguments must be different lists; the same one
    // passed twice would yield no Add line.
    destino.clear();
    if (usaQqq) destino << r + QStringLiteral("TIBQuery *qqq = qr;") << r + QStringLiteral("qqq->Close();")
                        << r + QStringLiteral("qqq->SQL->Clear();");
    // Each line gives one Add, empty lines included, so the rebuilt query keeps the line count of
    // the original.
    for (const QString& l : origem)
        destino << r + p + QLatin1Char('"') + TParamsPrepTextoCpp::EscapaCpp(l) + QLatin1Char('"') + QStringLiteral(" );");
    if (usaQqq) destino << r + QStringLiteral("qqq->Open();");
}

}  // namespace pranchelo
