/*
 * Derives the EFD table definitions from the SINTEGRA ones and creates those missing in the audit
 * database. Tabelas() builds the definitions once, the constructor takes the expected names from
 * them, and AbreBancoDeDados reconnects the borrowed db, ensures tr is running and runs the check.
 * A column changed in a SINTEGRA definition therefore changes in newly made EFD tables too, while
 * existing ones are not altered.
 */
#include "imports/sintegra/TIbTabelasEfd.h"

#include "common/Rotinasgerais.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/SintegraTabelas.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"

#include <QByteArray>

#include <deque>

namespace {

// The SINTEGRA store lists its 22 record tables first, in the EFD store's
// position order, and their TIPOTMP_ twins after them.
constexpr size_t kNumeroTabelas = 22;

}  // namespace

const std::vector<schema::TableDef>& TIbTabelasEfd::Tabelas() {
    // Owns the text that each definition's name points to. A deque does not move its elements on
    // push_back, and being static and declared before t it outlives the definitions using it.
    static std::deque<QByteArray> nomes;
    static const std::vector<schema::TableDef> t = [] {
        const std::vector<schema::TableDef>& sintegra = sintegraschema::Tabelas();
        // Copies the definitions, so renaming them leaves the SINTEGRA list intact. That list must
        // hold at least 22 entries or the range runs past its end.
        std::vector<schema::TableDef> r(sintegra.begin(), sintegra.begin() + kNumeroTabelas);
        for (schema::TableDef& d : r) {
            // TIPO10 becomes EFD_TIPO10; the columns are kept as copied.
            nomes.push_back(QByteArray("EFD_") + d.name);
            d.name = nomes.back().constData();
        }
        return r;
    }();
    return t;
}

// Taking the names from Tabelas() keeps position k the same in both lists, which CriaTabela relies
// on.
TIbTabelasEfd::TIbTabelasEfd() {
    pass = SenhaAdministradorDb();
    for (const schema::TableDef& d : Tabelas()) TabEsperadas << QString::fromLatin1(d.name);
}

TIbTabelasEfd::~TIbTabelasEfd() = default;

QString TIbTabelasEfd::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabelasEfd::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("TMP_SINTEGRA.GDB");
    return NomeTabDb;
}

QString TIbTabelasEfd::NomeBancoDeDadosSemHost() {
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabelasEfd::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

fb::ConnectParams TIbTabelasEfd::Parametros(const QString& nome) {
    return ParametrosDoArquivo(nome);
}

void TIbTabelasEfd::VerificaDomains() { TIbTabBase::VerificaDomains(sintegraschema::DomainsVerifica()); }

void TIbTabelasEfd::CriaTabela(int k) {
    // Accepts 0 to 21; -1 or 22 raises the error before any statement is sent.
    if (k < 0 || k >= TabEsperadas.size() || size_t(k) >= Tabelas().size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabelasEfd::CriaTabela: índice fora da lista: %1").arg(k));
    schema::SchemaBuilder(*db, *tr).CreateTable(Tabelas()[size_t(k)]);
}

bool TIbTabelasEfd::VerificaTabelas() {
    // Domains come first because the column types of the new tables may refer to them.
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&Tabelas()}, TabEsperadas[k]); });
    return true;
}

void TIbTabelasEfd::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();
    const QString nome = NomeBancoDeDados();
    db->setParams(Parametros(nome));
    try {
        db->Open();
    } catch (const fb::Error& e) {
        if (fb::Database::FileMissing(nome, &e))
            throw fb::Error(QStringLiteral("banco de dados ") + nome + QStringLiteral(" não encontrado"));
        throw;
    }
    // A transaction already running is reused, otherwise one is started, since the table check
    // needs it.
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

TIbTabelasEfd& IbTabelasEfd() {
    static TIbTabelasEfd instancia;
    return instancia;
}
