// A character the connection's code page cannot hold never reaches a
// database as "?" unless the caller asks for it: every way a text goes to the
// server (a named or a positional parameter, a text blob, a prepared
// statement's parameter, the SQL text itself, a statement run at once) is
// refused with the character and the parameter named, before anything is
// written; the caller that means the replacement gets it, and says so.
#include "FbFixture.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "fb/Unencodable.h"

#include <functional>

using fb::Value;

namespace {

class TextoForaDoCodigo : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate("CREATE TABLE T (ID INTEGER NOT NULL, NOME VARCHAR(40), MEMO BLOB SUB_TYPE 1)");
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
};
FB_BACKENDS(TextoForaDoCodigo);

const QString kTexto = QString::fromUtf8("preço Ω fim");

TEST_P(TextoForaDoCodigo, ATextTheCodePageCannotHoldIsRefusedNamingTheCharacterAndTheParameter) {
    const QString um = QString::fromUtf8("o banco de dados não guarda o caractere \"Ω\" %1 (seria gravado como \"?\")");
    const struct {
        const char* caso;
        std::function<void(fb::Database&, bool troca)> grava;
        QString recusa;  // with replacement asked for, the row is 1|preço ? fim| or 1||preço ? fim
        bool memo;
    } casos[] = {
        {"named parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (1, :NOME)");
             q.ParamByName("NOME").setAsString(kTexto);
             q.ExecSQL();
         },
         um.arg(QString::fromUtf8("do parâmetro NOME")), false},
        {"positional parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (?, ?)");
             q.Params(0).setAsInteger(1);
             q.Params(1).setAsString(kTexto);
             q.ExecSQL();
         },
         um.arg(QString::fromUtf8("do parâmetro 2")), false},
        {"text blob parameter",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, MEMO) VALUES (1, :MEMO)");
             q.ParamByName("MEMO").setAsString(kTexto);
             q.ExecSQL();
         },
         um.arg(QString::fromUtf8("do parâmetro MEMO")), true},
        {"literal in the SQL text",
         [](fb::Database& d, bool troca) {
             fb::Query q(d);
             fb::SetReplaceUnencodable(q, troca);
             q.setSql("INSERT INTO T (ID, NOME) VALUES (1, '" + kTexto + "')");
             q.ExecSQL();
         },
         um.arg("do comando SQL"), false},
        {"prepared statement's parameter",
         [](fb::Database& d, bool troca) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "INSERT INTO T (ID, NOME) VALUES (?, ?)");
             c.setReplaceUnencodable(troca);
             c.Execute({Value(int64_t(1)), Value(kTexto)});
         },
         um.arg(QString::fromUtf8("do parâmetro 2")), false},
        {"prepared statement's blob",
         [](fb::Database& d, bool troca) {
             fb::BoundCommand c(d, d.DefaultTransaction(), "INSERT INTO T (ID, MEMO) VALUES (?, ?)");
             c.setReplaceUnencodable(troca);
             c.Execute({Value(int64_t(1)), Value(kTexto)});
         },
         um.arg(QString::fromUtf8("do parâmetro 2")), true},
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
        EXPECT_EQ(Linhas(), QStringList{}) << "nothing written";
        c.grava(*db, true);
        EXPECT_EQ(Linhas(), QStringList{c.memo ? QString::fromUtf8("1||preço ? fim") : QString::fromUtf8("1|preço ? fim|")})
            << "the caller that asks for it gets \"?\"";
        db->ExecuteImmediate("DELETE FROM T");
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
    // What the code page holds, beyond ASCII, goes as it is.
    fb::Query q(*db);
    q.setSql(QString::fromUtf8("INSERT INTO T (ID, NOME) VALUES (1, :NOME) -- ação"));
    q.ParamByName("NOME").setAsString(QString::fromUtf8("€ “ação” — ok"));
    q.ExecSQL();
    EXPECT_EQ(Linhas(), QStringList{QString::fromUtf8("1|€ “ação” — ok|")});
}

}  // namespace
