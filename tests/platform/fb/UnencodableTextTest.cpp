// A character the connection's code page cannot hold never reaches a
// database as "?" unless the caller asks for it: every way a text goes to the
// server (a named or a positional parameter, a text blob, a prepared
// statement's parameter, the SQL text itself, a statement run at once, a
// table's field, binary ones too) is refused with the character named and
// the field it fills or is searched in, before anything is written; the
// caller that means the replacement gets it, and says so. Only a text that
// would be stored is told "seria gravado".
#include "FbFixture.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "fb/Unencodable.h"

#include <functional>

using fb::Value;

namespace {

class TextoForaDoCodigo : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), MEMO BLOB SUB_TYPE 1, "
            "BIN BLOB SUB_TYPE 0, OCT VARCHAR(20) CHARACTER SET OCTETS)");
        db->DefaultTransaction().CommitRetaining();
    }
    QStringList Linhas() {
        fb::Query q(*db);
        q.setSql("SELECT ID, NOME, MEMO FROM T ORDER BY ID");
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.Fields(0).AsString() + "|" + q.Fields(1).AsString() + "|" + q.Fields(2).AsString();
        return out;
    }
    // The binary fields of each row, their bytes as they are stored.
    QList<QByteArray> Binarios() {
        fb::Query q(*db);
        q.setSql("SELECT ID, BIN, OCT FROM T ORDER BY ID");
        q.Open();
        QList<QByteArray> out;
        for (; !q.Eof(); q.Next())
            out << q.Fields(0).AsString().toLatin1() + "|" + q.Fields(1).AsBytes() + "|" + q.Fields(2).AsBytes();
        return out;
    }
};
FB_BACKENDS(TextoForaDoCodigo);

const QString kTexto = QString::fromUtf8("preço Ω fim");
const QString kGravado = QString::fromUtf8(" (seria gravado como \"?\")");

QString Recusa(const char* onde) {
    return QString::fromUtf8("o banco de dados não guarda o caractere \"Ω\" ") + QString::fromUtf8(onde) + kGravado;
}

// The text of every writing path, refused naming the field it fills, and
// stored with "?" when the caller asks for it.
TEST_P(TextoForaDoCodigo, ATextTheCodePageCannotHoldIsRefusedNamingTheFieldItFills) {
    const struct {
        const char* caso;
        std::function<void(fb::Database&, bool troca)> grava;
        QString recusa;
        bool memo;  // with replacement asked for, the row is 1||preço ? fim instead of 1|preço ? fim|
    } casos[] = {
        {"named parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (1, :NOME)");
             q.ParamByName("NOME").setAsString(kTexto);
             q.ExecSQL();
         },
         Recusa("do campo NOME"), false},
        {"parameter named otherwise than its column",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (:CODIGO, TRIM(:DESCRICAO))");
             q.ParamByName("CODIGO").setAsInteger(1);
             q.ParamByName("DESCRICAO").setAsString(kTexto);
             q.ExecSQL();
         },
         Recusa("do campo NOME"), false},
        {"positional parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (?, ?)");
             q.Params(0).setAsInteger(1);
             q.Params(1).setAsString(kTexto);
             q.ExecSQL();
         },
         Recusa("do campo NOME"), false},
        {"text blob parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, MEMO) VALUES (1, :MEMO)");
             q.ParamByName("MEMO").setAsString(kTexto);
             q.ExecSQL();
         },
         Recusa("do campo MEMO"), true},
        {"update or insert",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("UPDATE OR INSERT INTO T (ID, \"NOME\") VALUES (?, ?) MATCHING (ID)");
             q.Params(0).setAsInteger(1);
             q.Params(1).setAsString(kTexto);
             q.ExecSQL();
         },
         Recusa("do campo NOME"), false},
        {"literal in the SQL text",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (1, '" + kTexto + "')");
             q.ExecSQL();
         },
         Recusa("do comando SQL"), false},
        {"prepared statement's parameter",
         [](fb::Database& d, bool troca) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "INSERT INTO T (ID, NOME) VALUES (?, ?)");
             c.setReplaceUnencodable(troca);
             c.Execute({Value(int64_t(1)), Value(kTexto)});
         },
         Recusa("do campo NOME"), false},
        {"prepared statement's blob",
         [](fb::Database& d, bool troca) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "INSERT INTO T (MEMO, ID) VALUES (?, ?)");
             c.setReplaceUnencodable(troca);
             c.Execute({Value(kTexto), Value(int64_t(1))});
         },
         Recusa("do campo MEMO"), true},
        {"a table's new row",
         [](fb::Database& d, bool troca) {
             fb::Table t(d);
             fb::SetReplaceUnencodable(t, troca);
             t.setTableName("T");
             t.Open();
             t.Insert();
             t.FieldByName("ID").setAsInteger(1);
             t.FieldByName("NOME").setAsString(kTexto);
             t.Post();
         },
         Recusa("do campo NOME"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.grava(*db, false);
            ADD_FAILURE() << "not refused";
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.message().toStdString(), c.recusa.toStdString());
            EXPECT_FALSE(e.sql().isEmpty()) << "the statement goes with the error";
        }
        db->DefaultTransaction().RollbackRetaining();
        EXPECT_EQ(Linhas(), QStringList{}) << "nothing written";
        c.grava(*db, true);
        EXPECT_EQ(Linhas(), QStringList{c.memo ? QString::fromUtf8("1||preço ? fim") : QString::fromUtf8("1|preço ? fim|")})
            << "the caller that asks for it gets \"?\"";
        db->ExecuteImmediate("DELETE FROM T");
        db->DefaultTransaction().CommitRetaining();
    }
}

// A stored row changed by a text it cannot hold: refused naming the column
// the SET gives, the row as it was; the key searched for in the same
// statement is no field the text fills.
TEST_P(TextoForaDoCodigo, AnUpdateIsRefusedNamingTheColumnItsSetGives) {
    const struct {
        const char* caso;
        std::function<void(fb::Database&, bool troca)> grava;
        QString recusa;
        bool memo;
    } casos[] = {
        {"named parameters",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("UPDATE T SET NOME = :N WHERE ID = :ID");
             q.ParamByName("N").setAsString(kTexto);
             q.ParamByName("ID").setAsInteger(1);
             q.ExecSQL();
         },
         Recusa("do campo NOME"), false},
        {"several columns under an alias",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("UPDATE T X SET X.NOME = COALESCE(?, X.NOME), X.MEMO = ? WHERE X.ID = ?");
             q.Params(0).setAsString("antes");
             q.Params(1).setAsString(kTexto);
             q.Params(2).setAsInteger(1);
             q.ExecSQL();
         },
         Recusa("do campo MEMO"), true},
        {"prepared statement",
         [](fb::Database& d, bool troca) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "UPDATE T SET NOME = ? WHERE ID = ?");
             c.setReplaceUnencodable(troca);
             c.Execute({Value(kTexto), Value(int64_t(1))});
         },
         Recusa("do campo NOME"), false},
        {"a table's edited row",
         [](fb::Database& d, bool troca) {
             fb::Table t(d);
             fb::SetReplaceUnencodable(t, troca);
             t.setTableName("T");
             t.Open();
             t.Edit();
             t.FieldByName("NOME").setAsString(kTexto);
             t.Post();
         },
         Recusa("do campo NOME"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db->ExecuteImmediate("INSERT INTO T (ID, NOME) VALUES (1, 'antes')");
        db->DefaultTransaction().CommitRetaining();
        try {
            c.grava(*db, false);
            ADD_FAILURE() << "not refused";
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.message().toStdString(), c.recusa.toStdString());
        }
        db->DefaultTransaction().RollbackRetaining();
        EXPECT_EQ(Linhas(), QStringList{"1|antes|"}) << "the row as it was";
        c.grava(*db, true);
        EXPECT_EQ(Linhas(), QStringList{c.memo ? QString::fromUtf8("1|antes|preço ? fim") : QString::fromUtf8("1|preço ? fim|")});
        db->ExecuteImmediate("DELETE FROM T");
        db->DefaultTransaction().CommitRetaining();
    }
}

// A text searched for, not stored: the character cannot be searched for in
// the field it is compared with, and nothing claims it would be written; a
// text neither stored nor compared is only said not to be held.
TEST_P(TextoForaDoCodigo, ASearchIsToldTheCharacterCannotBeSearchedForInItsField) {
    db->ExecuteImmediate("INSERT INTO T (ID, NOME) VALUES (1, 'preço ? fim')");
    db->DefaultTransaction().CommitRetaining();
    const QString buscado = QString::fromUtf8("o caractere \"Ω\" não pode ser buscado %1: o banco de dados não o guarda");
    const auto consulta = [](const char* sql, std::vector<QString> valores) {
        return [sql, valores](fb::Database& d) {
            fb::Query q(d);
            q.setSql(sql);
            for (size_t i = 0; i < valores.size(); ++i) q.Params(int(i)).setAsString(valores[i]);
            q.Open();
        };
    };
    const struct {
        const char* caso;
        std::function<void(fb::Database&)> busca;
        QString recusa;
    } casos[] = {
        {"named parameter", consulta("SELECT ID FROM T WHERE NOME = :NOME", {kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"positional parameter under an alias", consulta("SELECT ID FROM T X WHERE X.ID > 0 AND X.NOME <> ?", {kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"a function of the field", consulta("SELECT ID FROM T WHERE UPPER(MEMO) LIKE UPPER(:P)", {kTexto}),
         buscado.arg(QString::fromUtf8("no campo MEMO"))},
        {"a list", consulta("SELECT ID FROM T WHERE NOME NOT IN (?, ?)", {"ok", kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"starting with", consulta("SELECT ID FROM T WHERE NOME STARTING WITH ?", {kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"the second bound of a range", consulta("SELECT ID FROM T WHERE NOME BETWEEN ? AND ?", {"a", kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"the parameter first", consulta("SELECT ID FROM T WHERE :P = T.NOME", {kTexto}),
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"compared with no field", consulta("SELECT ID FROM T WHERE 'x' || ID = :CHAVE", {kTexto}),
         buscado.arg(QString::fromUtf8("pelo parâmetro CHAVE"))},
        {"the key of a delete",
         [](fb::Database& d) {
             fb::Query q(d);
             q.setSql("DELETE FROM T WHERE NOME = ?");
             q.Params(0).setAsString(kTexto);
             q.ExecSQL();
         },
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"the key of an update",
         [](fb::Database& d) {
             fb::Query q(d);
             q.setSql("UPDATE T SET NOME = 'outro' WHERE NOME = :ANTIGO");
             q.ParamByName("ANTIGO").setAsString(kTexto);
             q.ExecSQL();
         },
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"a prepared look-up",
         [](fb::Database& d) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "SELECT ID FROM T WHERE NOME = ?");
             c.FirstRow({Value(kTexto)});
         },
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"a prepared reading",
         [](fb::Database& d) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "SELECT ID FROM T WHERE ID > ? AND NOME CONTAINING ?");
             c.EachRow({Value(int64_t(0)), Value(kTexto)}, [](const std::vector<Value>&) {});
         },
         buscado.arg(QString::fromUtf8("no campo NOME"))},
        {"a prepared look-up's unnamed value", 
         [](fb::Database& d) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "SELECT ID FROM T WHERE ? = 'x' || ID");
             c.FirstRow({Value(kTexto)});
         },
         buscado.arg(QString::fromUtf8("pelo parâmetro 1"))},
        {"neither stored nor compared",
         consulta("SELECT RDB$SET_CONTEXT('USER_SESSION', 'X', :VALOR) FROM RDB$DATABASE", {kTexto}),
         QString::fromUtf8("o banco de dados não guarda o caractere \"Ω\" do parâmetro VALOR")},
        {"a literal of a reading", consulta("SELECT ID FROM T WHERE NOME = 'preço Ω fim'", {}),
         QString::fromUtf8("o banco de dados não guarda o caractere \"Ω\" do comando SQL")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.busca(*db);
            ADD_FAILURE() << "not refused";
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.message().toStdString(), c.recusa.toStdString());
        }
        db->DefaultTransaction().RollbackRetaining();
        EXPECT_EQ(Linhas(), QStringList{QString::fromUtf8("1|preço ? fim|")}) << "nothing changed";
    }
}

TEST_P(TextoForaDoCodigo, StatementsRunAtOnceAndSeveralCharactersAreRefusedToo) {
    try {
        db->ExecuteImmediate(QString::fromUtf8("INSERT INTO T (ID, NOME) VALUES (1, 'Ω ✓ Ω')"));
        ADD_FAILURE() << "not refused";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "o banco de dados não guarda os caracteres \"Ω\", \"✓\" do comando SQL (seriam gravados como \"?\")");
    }
    EXPECT_EQ(Linhas(), QStringList{});
    try {
        fb::Query q(*db);
        q.setSql("SELECT ID FROM T WHERE NOME = ?");
        q.Params(0).setAsString(QString::fromUtf8("✓ e Ω"));
        q.Open();
        ADD_FAILURE() << "not refused";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "os caracteres \"✓\", \"Ω\" não podem ser buscados no campo NOME: o banco de dados não os guarda");
    }
    // What the code page holds, beyond ASCII, goes as it is.
    fb::Query q(*db);
    q.setSql(QString::fromUtf8("INSERT INTO T (ID, NOME) VALUES (1, :NOME) -- ação"));
    q.ParamByName("NOME").setAsString(QString::fromUtf8("€ “ação” — ok"));
    q.ExecSQL();
    EXPECT_EQ(Linhas(), QStringList{QString::fromUtf8("1|€ “ação” — ok|")});
}

// A prepared statement's own text goes to the server whole or not at all:
// a character of it the code page lacks refuses the statement, even for a
// caller that lets its values go with "?", and nothing is written.
TEST_P(TextoForaDoCodigo, APreparedStatementsOwnTextIsRefusedAsAWhole) {
    const struct {
        const char* sql;
        int64_t id;
        bool le;  // a look-up (with the text as "?" it would find the row)
        const char* recusa;
    } casos[] = {
        {"INSERT INTO T (ID, NOME) VALUES (?, 'preço Ω')", 2, false,
         "o banco de dados não guarda o caractere \"Ω\" do comando SQL (seria gravado como \"?\")"},
        {"UPDATE T SET NOME = 'Ω ✓' WHERE ID = ?", 1, false,
         "o banco de dados não guarda os caracteres \"Ω\", \"✓\" do comando SQL (seriam gravados como \"?\")"},
        {"SELECT ID FROM T WHERE NOME = 'preço Ω' AND ID = ?", 1, true,
         "o banco de dados não guarda o caractere \"Ω\" do comando SQL"},
    };
    db->ExecuteImmediate("INSERT INTO T (ID, NOME) VALUES (1, 'preço ?')");
    db->DefaultTransaction().CommitRetaining();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            fb::BoundCommand cmd(*db, db->DefaultTransaction(), QString::fromUtf8(c.sql));
            cmd.setReplaceUnencodable(true);
            if (c.le) EXPECT_TRUE(cmd.FirstRow({Value(c.id)}).empty()) << "found through \"?\"";
            else cmd.Execute({Value(c.id)});
            ADD_FAILURE() << "not refused";
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.message().toStdString(), c.recusa);
            EXPECT_EQ(e.sql().toStdString(), c.sql);
        }
        EXPECT_EQ(Linhas(), QStringList{QString::fromUtf8("1|preço ?|")}) << "nothing written";
    }
}

// A text set on a binary field of a table (a BLOB, an OCTETS text) is
// stored as its code page bytes: a character the code page lacks is refused
// when the field is set, in the words of every other path; the row keeps
// what it had; a caller that asks for "?" gets it.
TEST_P(TextoForaDoCodigo, ATextOnABinaryFieldOfATableIsRefusedLikeAnyOther) {
    for (const char* campo : {"BIN", "OCT"}) {
        SCOPED_TRACE(campo);
        {
            fb::Table t(*db);
            t.setTableName("T");
            t.Open();
            t.Insert();
            t.FieldByName("ID").setAsInteger(1);
            t.FieldByName(campo).setAsString(QString::fromUtf8("preço"));
            try {
                t.FieldByName(campo).setAsString(kTexto);
                ADD_FAILURE() << "not refused";
            } catch (const fb::Error& e) {
                EXPECT_EQ(e.message().toStdString(), Recusa((std::string("do campo ") + campo).c_str()).toStdString());
            }
            t.Post();
        }
        EXPECT_EQ(Binarios(), QList<QByteArray>{QByteArray(campo == QLatin1String("BIN") ? "1|pre\xe7o|" : "1||pre\xe7o")})
            << "the row keeps its text, in the code page's bytes";
        {
            fb::Table t(*db);
            fb::SetReplaceUnencodable(t, true);
            t.setTableName("T");
            t.Open();
            t.Edit();
            t.FieldByName(campo).setAsString(kTexto);
            t.Post();
        }
        EXPECT_EQ(Binarios(),
                  QList<QByteArray>{QByteArray(campo == QLatin1String("BIN") ? "1|pre\xe7o ? fim|" : "1||pre\xe7o ? fim")});
        db->ExecuteImmediate("DELETE FROM T");
        db->DefaultTransaction().CommitRetaining();
    }
}

// What each marker of a statement's text fills or is compared with, as
// the text alone says it: markers in literals and comments are none, a
// value past the column list or of a function call in a list names no
// column, names keep a quoted name's case.
TEST(LugaresDosParametros, EachMarkerIsTheFieldItsStatementGivesIt) {
    using K = fb::TextPlace::Kind;
    using U = fb::TextPlace::Use;
    const auto texto = [](const std::vector<fb::TextPlace>& ps) {
        QStringList out;
        for (const auto& p : ps)
            out << QString(p.kind == K::Column ? "campo " : p.kind == K::Parameter ? "parâmetro " : "comando ") + p.name +
                       (p.use == U::Written ? " gravado" : p.use == U::Searched ? " buscado" : " enviado");
        return out.join(QStringLiteral("; ")).toStdString();
    };
    const struct {
        const char* sql;
        const char* lugares;
    } casos[] = {
        {"insert into t (a, \"Nome\") values (?, ?)", "campo A gravado; campo Nome gravado"},
        {"INSERT INTO T (A, B, C) VALUES (?, '?' /* ? */, -- ?\n ?)", "campo A gravado; campo C gravado"},
        {"INSERT INTO T (A) VALUES (?, ?)", "campo A gravado; parâmetro  gravado"},
        {"INSERT INTO T VALUES (?)", "parâmetro  gravado"},
        {"INSERT INTO T (A, B) VALUES (SUBSTRING(? FROM 1 FOR 3), COALESCE(?, 'x'))", "campo A gravado; campo B gravado"},
        {"INSERT INTO T (A, B) VALUES ((SELECT X FROM Y WHERE Z = ?), ?)", "campo Z buscado; campo B gravado"},
        {"INSERT INTO T (A) SELECT X FROM Y WHERE Z = ?", "campo Z buscado"},
        {"UPDATE T SET A = ?, B = (SELECT MAX(X) FROM Y WHERE Y.K = ?) WHERE C = ? AND D IN (SELECT X FROM Y WHERE Z = ?)",
         "campo A gravado; campo K buscado; campo C buscado; campo Z buscado"},
        {"UPDATE OR INSERT INTO T (K, A) VALUES (?, ?) MATCHING (K)", "campo K gravado; campo A gravado"},
        {"SELECT A FROM T WHERE A IS NOT DISTINCT FROM ? OR A NOT LIKE ? ESCAPE '\\'", "campo A buscado; campo A buscado"},
        {"SELECT A FROM T WHERE A SIMILAR TO ? AND ? < TRIM(B) AND ? = 'x' || C", "campo A buscado; campo B buscado; parâmetro  buscado"},
        {"SELECT A FROM T X WHERE UPPER(X.A) = ? AND ? = C || 'x' AND ? <> X.D", "campo A buscado; parâmetro  buscado; campo D buscado"},
        {"SELECT F(?), ? FROM RDB$DATABASE", "parâmetro  enviado; parâmetro  enviado"},
        {"EXECUTE PROCEDURE P(?, ?)", "parâmetro  enviado; parâmetro  enviado"},
    };
    for (const auto& c : casos) EXPECT_EQ(texto(fb::ParameterPlaces(QString::fromUtf8(c.sql))), c.lugares) << c.sql;
    // The statement's own text: written unless it reads or deletes.
    for (const char* sql : {"INSERT INTO T VALUES (1)", "/* x */ update T set A = 1", "EXECUTE PROCEDURE P", "CREATE TABLE X (A INTEGER)"})
        EXPECT_EQ(fb::StatementPlace(sql).use, U::Written) << sql;
    for (const char* sql : {"SELECT 1 FROM RDB$DATABASE", "-- a\n with x as (select 1 a from rdb$database) select a from x",
                            "DELETE FROM T WHERE A = 'x'"})
        EXPECT_EQ(fb::StatementPlace(sql).use, U::Sent) << sql;
}

}  // namespace
