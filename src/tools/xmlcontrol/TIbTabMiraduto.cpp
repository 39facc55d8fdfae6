#include "tools/xmlcontrol/TIbTabMiraduto.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "db/schema/CriacaoExclusiva.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "ui/Dialogs.h"

#include <QSet>

namespace miraduto {

TIbTabMiraduto* IbTabMiraduto = nullptr;

using schema::C;
using schema::NN;

const std::vector<schema::TableDef>& TIbTabMiraduto::Definicoes() {
    // Every table but A101_TIPOS_XMLS ends with CONTROLE, which the writers
    // leave NULL. The register's codes are CNPJs once companies are
    // imported, so their key procedures hand out BIGINT keys. A3_TEXTOXML gets CHAVE2 from the connection module's
    // adaptation, after CONTROLE.
    static const std::vector<schema::TableDef> defs = {
        {"A1_CHAVESXML_1",
         {NN("CHAVE", "VARCHAR(50)"), NN("CNPJ", "BIGINT"), NN("ANO", "INTEGER"), NN("MES", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         {"CHAVE"}},
        {"A2_CHAVESXML_2",
         {NN("CHAVE", "VARCHAR(50)"), NN("CNPJ", "BIGINT"), NN("ANO", "INTEGER"), NN("MES", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         {"CHAVE"}},
        {"A3_TEXTOXML",
         {NN("CHAVE", "VARCHAR(50)"), NN("CNPJ_EMIT", "BIGINT"), NN("CNPJ_DEST", "BIGINT"), NN("DATA_EMISSAO", "DATE"),
          NN("ANO_EMISSAO", "INTEGER"), NN("MES_EMISSAO", "INTEGER"), C("TEXTO", "BLOB SUB_TYPE 1"),
          C("CONTROLE", "INTEGER")},
         {"CHAVE"}},
        {"A4_TOT_CHAVES_SEFAZ",
         {NN("CNPJ", "BIGINT"), NN("ANO", "INTEGER"), NN("MES", "INTEGER"), C("QUANTIDADE", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         {"CNPJ", "ANO", "MES"}},
        {"A01_EMPRESA",
         {NN("CODIGO", "BIGINT"), NN("NOME", "VARCHAR(1000)"), C("FANTASIA", "VARCHAR(1000)"), C("INSCRICAO", "BIGINT"),
          C("CONTROLE", "INTEGER")},
         {"CODIGO"},
         true,
         true},
        {"A02_ESTAB",
         {NN("CODIGO", "BIGINT"), NN("CODEMPRESA", "BIGINT"), NN("NOME", "VARCHAR(1000)"), C("INSCRICAO", "BIGINT"),
          C("CNPJ", "BIGINT"), C("END_LOGRAD_TIPO", "VARCHAR(20)"), C("END_LOGRAD_NOME", "VARCHAR(200)"),
          C("END_COMPLEM", "VARCHAR(200)"), C("END_NUMERO", "VARCHAR(30)"), C("END_BAIRRO", "VARCHAR(200)"),
          C("END_DISTRITO", "VARCHAR(200)"), C("END_MUNICIPIO", "VARCHAR(200)"), C("END_CEP", "VARCHAR(20)"),
          C("END_UF", "VARCHAR(2)"), C("CONTROLE", "INTEGER")},
         {"CODIGO"},
         true,
         true},
        {"A03_PERIODO",
         {NN("CODIGO", "BIGINT"), NN("CODESTAB", "BIGINT"), C("DESCRICAO", "VARCHAR(1000)"), C("DATA_INICIO", "DATE"),
          C("DATA_FINAL", "DATE"), C("CONTROLE", "INTEGER")},
         {"CODIGO"},
         true,
         true},
        // The XML type survey's result: no key, duplicates allowed.
        {"A101_TIPOS_XMLS",
         {C("ORDEM", "INTEGER"), C("NODE0", "VARCHAR(50)"), C("NODE1", "VARCHAR(100)"), C("NOMEARQ", "VARCHAR(1000)")},
         {}},
        {"A131_PLAN_SEFAZ_ENT",
         {NN("CHAVE", "VARCHAR(50)"), NN("CNPJ", "BIGINT"), NN("NUMERO_NF", "BIGINT"), NN("CNPJ_EMIT", "BIGINT"),
          NN("NOME_EMIT", "VARCHAR(1000)"), NN("UF_EMIT", "VARCHAR(10)"), NN("DATA_EMISSAO", "DATE"),
          NN("VALOR", "DECIMAL(16,2)"), NN("SITUACAO", "VARCHAR(30)"), NN("TIPO_OPERACAO", "VARCHAR(30)"),
          NN("ANO", "INTEGER"), NN("MES", "INTEGER"), C("CONTROLE", "INTEGER")},
         {"CHAVE"}},
        {"A135_PLAN_SEFAZ_SAI",
         {NN("CHAVE", "VARCHAR(50)"), NN("CNPJ", "BIGINT"), NN("NUMERO_NF", "BIGINT"), NN("CNPJ_DEST", "BIGINT"),
          NN("NOME_DEST", "VARCHAR(1000)"), NN("DATA_EMISSAO", "DATE"), NN("VALOR", "DECIMAL(16,2)"),
          NN("SITUACAO", "VARCHAR(30)"), NN("TIPO_OPERACAO", "VARCHAR(30)"), NN("ANO", "INTEGER"), NN("MES", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         {"CHAVE"}},
    };
    return defs;
}

const std::vector<schema::DomainDef>& TIbTabMiraduto::Domains() {
    static const std::vector<schema::DomainDef> d = {
        {"CAMPOVALOR", "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)"},
        {"CAMPOALIQUOTA", "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)"},
    };
    return d;
}

TIbTabMiraduto::TIbTabMiraduto() {
    // No login is built in: the connection module hands it over.
    user.clear();
    for (const schema::TableDef& t : Definicoes()) TabEsperadas << QString::fromLatin1(t.name);
}

TIbTabMiraduto::~TIbTabMiraduto() = default;

QString TIbTabMiraduto::DiretorioBancoDeDados() {
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabMiraduto::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("MIRADUTO.FDB");
    return NomeTabDb;
}

QString TIbTabMiraduto::NomeBancoDeDadosSemHost() {
    // On a server the path is the server's: nothing here is looked up.
    if (!LocalHost()) return MontaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabMiraduto::NomeBancoDeDados() { return ComHost(NomeBancoDeDadosSemHost()); }

fb::ConnectParams TIbTabMiraduto::Parametros(const QString& nome) const {
    // The layer's defaults for everything else: page size 4096, dialect 3
    // and, for a new file, its default character set.
    fb::ConnectParams p;
    p.databaseName = nome;
    p.user = user;
    p.password = pass;
    return p;
}

void TIbTabMiraduto::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TIbTabMiraduto::ConstroiBancoNovo(const QString& arquivo) {
    TIbTabBase::ConstroiBancoNovo(Parametros(arquivo), [this] { CriaTabelas(); });
}

void TIbTabMiraduto::AbreBancoDeDados() {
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
        // Only a file that is not there is created; any other failure is
        // the real one, raised naming the database, and the file stays as
        // it is.
        if (!fb::Database::FileMissing(nome, &e)) {
            const QString msg = e.message().contains(fb::Database::FilePart(nome))
                                    ? e.message()
                                    : e.message() + QStringLiteral("\nBanco de dados: ") + nome;
            throw fb::Error(msg, e.gdsCode(), e.sql(), e.sqlState());
        }
        bool criou = true;
        if (LocalHost()) {
            // Another copy of the tool opening the same folder waits, then
            // opens the file this one built.
            criou = schema::CriaArquivoExclusivo(nome, [this](const QString& temporario) { ConstroiBancoNovo(temporario); });
        } else {
            ConstroiBancoNovo(nome);
        }
        db->setParams(Parametros(nome));
        db->Open();
        tr->StartTransaction();
        if (criou) {
            ui::ShowMessage(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    // A file built on a server under its own name by a program killed
    // before the build ended has its forced writes still off.
    LigaGravacaoForcadaSeDesligada();
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

void TIbTabMiraduto::InicializaBancoDeDados() { schema::SchemaBuilder(*db, *tr).CreateDomains(Domains(), false); }

void TIbTabMiraduto::CriaTabelas() {
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

bool TIbTabMiraduto::VerificaTabelas() {
    VerificaDomains();
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&Definicoes()}, TabEsperadas[k]); });
    TabEncontradas.sort();
    for (QString& t : TabEncontradas) t = t.trimmed();
    return true;
}

void TIbTabMiraduto::CriaTabela(int ix) {
    const auto& defs = Definicoes();
    if (ix < 0 || size_t(ix) >= defs.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabMiraduto::CriaTabela: tabela sem definição no índice %1").arg(ix));
    schema::SchemaBuilder(*db, *tr).CreateTable(defs[size_t(ix)]);
}

}  // namespace miraduto
