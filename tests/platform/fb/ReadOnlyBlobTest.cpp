// Read-only transactions refuse every write, and BLOBs read on demand: rows
// keep only each BLOB's identity, and one value's stored bytes are read when
// asked for.
#include "FbFixture.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/ReadOnly.h"

using fb::Query;

class ReadOnlyBlob : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE DOC (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), "
            "TEXTO BLOB SUB_TYPE TEXT CHARACTER SET WIN1252, DADOS BLOB SUB_TYPE BINARY)");
        db->DefaultTransaction().CommitRetaining();
        // Row 1: bytes cp1252 gives no character to (0x81, 0x8D) beside the
        // euro sign 0x80 and an "é" (0xE9), so a decode and encode again would
        // not give them back. Row 2: an empty text. Row 3: NULLs. Row 4: a text
        // longer than one segment read (40000 bytes).
        Query ins(*db);
        ins.setSql("INSERT INTO DOC (ID, NOME, TEXTO, DADOS) VALUES (:ID, :NOME, :TEXTO, :DADOS)");
        auto put = [&](int id, const QString& nome, const QByteArray* texto, const QByteArray* dados) {
            ins.ParamByName("ID").setAsInteger(id);
            ins.ParamByName("NOME").setAsString(nome);
            if (texto) ins.ParamByName("TEXTO").setAsBlob(*texto); else ins.ParamByName("TEXTO").Clear();
            if (dados) ins.ParamByName("DADOS").setAsBlob(*dados); else ins.ParamByName("DADOS").Clear();
            ins.ExecSQL();
        };
        put(1, "um", &texto1, &dados1);
        const QByteArray vazio;
        put(2, "dois", &vazio, &vazio);
        put(3, "tres", nullptr, nullptr);
        put(4, "quatro", &longo, nullptr);
        db->DefaultTransaction().Commit();
    }
    const QByteArray texto1 = QByteArray("<a>\x80 \x81\x8D \xE9</a>");
    const QByteArray dados1 = QByteArray("\x00\x01\xFF", 3);
    const QByteArray longo = QByteArray(40000, 'x');
};
FB_BACKENDS(ReadOnlyBlob);

TEST_P(ReadOnlyBlob, AReadOnlyTransactionReadsAndRefusesEveryWrite) {
    fb::Transaction leitura(*db);
    fb::SetReadOnly(leitura, true);
    Query q(*db, &leitura);
    q.setSql("SELECT NOME FROM DOC WHERE ID = 2");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
    q.Close();
    for (const char* sql : {"INSERT INTO DOC (ID, NOME) VALUES (9, 'nove')", "UPDATE DOC SET NOME = 'x' WHERE ID = 1",
                            "DELETE FROM DOC WHERE ID = 1"}) {
        Query w(*db, &leitura);
        w.setSql(sql);
        try {
            w.ExecSQL();
            ADD_FAILURE() << sql << " was accepted";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(QString(e.what()).contains("attempted update during read-only transaction")) << sql << ": " << e.what();
        }
    }
    leitura.Rollback();
    // Another transaction of the connection stays read-write.
    EXPECT_FALSE(fb::IsReadOnly(db->DefaultTransaction()));
    db->ExecuteImmediate("UPDATE DOC SET NOME = 'Um' WHERE ID = 1");
    db->DefaultTransaction().Commit();
    Query c(*db);
    c.setSql("SELECT NOME FROM DOC WHERE ID = 1");
    c.Open();
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "Um");
}

TEST_P(ReadOnlyBlob, BlobsOnDemandShowTheirKindAndGiveTheStoredBytesOfOneRow) {
    for (bool forwardOnly : {false, true}) {
        SCOPED_TRACE(forwardOnly ? "forward-only" : "buffered");
        Query q(*db);
        q.setUniDirectional(forwardOnly);
        fb::SetBlobsOnDemand(q, true);
        q.setSql("SELECT ID, TEXTO, NOME, DADOS FROM DOC ORDER BY ID");
        q.Open();
        struct Linha {
            int id;
            const char* nome;
            const char* texto;   // what the row shows
            const char* dados;
            QByteArray textoBytes, dadosBytes;
        } linhas[] = {
            {1, "um", "(MEMO)", "(BLOB)", texto1, dados1},
            {2, "dois", "(MEMO)", "(BLOB)", QByteArray(), QByteArray()},
            {3, "tres", "", "", QByteArray(), QByteArray()},  // NULL: empty, no read
            {4, "quatro", "(MEMO)", "", longo, QByteArray()},
        };
        for (const Linha& l : linhas) {
            ASSERT_FALSE(q.Eof()) << l.id;
            EXPECT_EQ(q.FieldByName("ID").AsInteger(), l.id);
            // The columns after a BLOB kept by identity are in their places.
            EXPECT_EQ(q.FieldByName("NOME").AsString(), l.nome) << l.id;
            EXPECT_EQ(q.FieldByName("TEXTO").AsString(), l.texto) << l.id;
            EXPECT_EQ(q.FieldByName("DADOS").AsString(), l.dados) << l.id;
            EXPECT_EQ(q.FieldByName("TEXTO").IsNull(), l.id == 3) << l.id;
            EXPECT_EQ(fb::StoredBlob(q, "TEXTO"), l.textoBytes) << l.id;
            EXPECT_EQ(fb::StoredBlob(q, "DADOS"), l.dadosBytes) << l.id;
            q.Next();
        }
        EXPECT_TRUE(q.Eof());
        if (!forwardOnly) {
            // A row far behind the current one is read again on request.
            q.First();
            EXPECT_EQ(fb::StoredBlob(q, "TEXTO"), texto1);
        }
    }
}

TEST_P(ReadOnlyBlob, BlobsKeptWholeByDefaultAndTheModeChangesOnlyWhileClosed) {
    Query q(*db);
    q.setSql("SELECT TEXTO FROM DOC WHERE ID = 4");
    q.Open();
    // Kept whole: the text itself, and StoredBlob gives the kept value's bytes.
    EXPECT_EQ(q.FieldByName("TEXTO").AsString().size(), 40000);
    EXPECT_EQ(fb::StoredBlob(q, "TEXTO"), longo);
    EXPECT_THROW(fb::SetBlobsOnDemand(q, true), fb::Error);
    EXPECT_FALSE(fb::BlobsOnDemand(q));
    q.Close();
    fb::SetBlobsOnDemand(q, true);
    q.Open();
    EXPECT_EQ(q.FieldByName("TEXTO").AsString(), "(MEMO)");
    // A forward-only copy reads BLOBs the same way.
    auto copia = q.ForwardOnlyCopy();
    copia->Open();
    EXPECT_EQ(copia->FieldByName("TEXTO").AsString(), "(MEMO)");
    EXPECT_EQ(fb::StoredBlob(*copia, "TEXTO"), longo);
}
