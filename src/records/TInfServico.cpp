/*
 * Holds the service being worked on (company, establishment, exercise, two service orders) and
 * derives its texts, grids, folders and database path. The records are filled from open queries or
 * from the settings file, and the derived values are worked out again at each call from Estab,
 * Exerc and host_. Parameters travel as "name=value" lines: a load fills the public list and a
 * private snapshot of it, callers may then edit the list, and gravaParametros compares the two to
 * decide what to write. The snapshot and its "lidos" flag therefore have to stay in step with the
 * application database, which is why the Copia functions for another database work around them.
 */
#include "records/TInfServico.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "text/TextoNaJanela.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>

#include <stdexcept>

// Built before main starts, so the constructor and the Limpa calls it makes must not depend on
// global objects of other source files, whose construction order is not fixed.
TInfServico servico;

namespace {

// A line without "=" counts as a name with an empty value. Only the first "=" separates, so
// "A=B=C" has the name "A" and the value "B=C".
QString nomeDaLinha(const QString& linha) {
    const int i = linha.indexOf(QLatin1Char('='));
    return i < 0 ? linha : linha.left(i);
}

QString valorDaLinha(const QString& linha) {
    const int i = linha.indexOf(QLatin1Char('='));
    return i < 0 ? QString() : linha.mid(i + 1);
}

// The value of a name in "name=value" lines: the first line whose name
// equals it without regard to case; empty when none has it.
int indiceDoNome(const QStringList& lista, const QString& nome) {
    // The first match wins, so when two lines differ only in the letter case of the name, the
    // later one is never found by a lookup.
    for (int i = 0; i < lista.size(); ++i)
        if (nomeDaLinha(lista.at(i)).compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A missing name and a name stored with an empty value both give an empty text; a caller that must
// tell them apart needs indiceDoNome.
QString valorDoNome(const QStringList& lista, const QString& nome) {
    const int i = indiceDoNome(lista, nome);
    return i < 0 ? QString() : valorDaLinha(lista.at(i));
}

// A template because the two service orders are separate types that share these field names. With
// NUMERO 12, DATA 01/02/2010 and a period from 01/2008 to 12/2009 the text is "12 de 01/02/2010
// periodo 01/2008 a 12/2009".
template <class T>
QString textoOrdem(const T& os) {
    return Rotinasgerais::Str(os.NUMERO) + QStringLiteral(" de ") + os.DATA + QStringLiteral(" periodo ") +
           os.PERIODO_INI + QStringLiteral(" a ") + os.PERIODO_FIM;
}

// The grid takes ownership of the new item and deletes the one it replaces. The row and column
// must already exist, so callers set the column count and grow the rows before writing.
void celula(QTableWidget* g, int linha, int coluna, const QString& texto) {
    g->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

}  // namespace

// The expected versions and the parameter names are set here and nowhere else, which is why Limpa
// and Copia leave them out.
TInfServico::TInfServico()
    : versaoEmpPrevista_(QStringLiteral("1.0.0")),
      versaoAplPrevista_(QStringLiteral("1.0.1")),
      nomeParamVersaoApl_(QStringLiteral("VERSAO_APL")),
      nomeParamVersaoEmp_(QStringLiteral("VERSAO_EMP")) {
    Limpa();
}

// Runs the default constructor first because Copia does not carry over the version texts and
// parameter names; without it they would be empty in the copy.
TInfServico::TInfServico(const TInfServico& o) : TInfServico() { Copia(o); }

// Resets the selection and the parameter state but keeps host_, so the server stays set when
// another service is chosen. The lists, snapshots and flags go together: a flag left true beside
// an empty snapshot would claim that the table had been read.
void TInfServico::Limpa() {
    Empresa.Limpa();
    Estab.Limpa();
    Exerc.Limpa();
    OrdServ1.Limpa();
    OrdServ2.Limpa();
    ParamApl.clear();
    ParamEmp.clear();
    paramAplGravados_.clear();
    paramEmpGravados_.clear();
    paramAplLidos_ = false;
    paramEmpLidos_ = false;
    PeriodoAnos.clear();
    Definido = false;
}

// Copies the snapshots and the "lidos" flags along with the lists, so the copy writes the same
// differences as its source would. A new data member has to be added here by hand, since the
// assignment operator and the copy constructor both go through this function.
TInfServico& TInfServico::Copia(const TInfServico& o) {
    if (this == &o) return *this;
    Empresa = o.Empresa;
    Estab = o.Estab;
    Exerc = o.Exerc;
    OrdServ1 = o.OrdServ1;
    OrdServ2 = o.OrdServ2;
    Definido = o.Definido;
    host_ = o.host_;
    ParamApl = o.ParamApl;
    ParamEmp = o.ParamEmp;
    paramAplGravados_ = o.paramAplGravados_;
    paramEmpGravados_ = o.paramEmpGravados_;
    paramAplLidos_ = o.paramAplLidos_;
    paramEmpLidos_ = o.paramEmpLidos_;
    PeriodoAnos = o.PeriodoAnos;
    return *this;
}

// Not a plain query: it recalculates Definido and stores it, replacing the value that
// CarregaEmpresa set. The checks stop at the first part that fails.
bool TInfServico::ServicoValido() {
    Definido = Empresa.Ok() && Estab.Valido() && Exerc.Ok();
    return Definido;
}

// Marks the service as defined as soon as a company is loaded; establishment and exercise are not
// looked at until ServicoValido runs. The record is cleared first so that nothing of the previous
// company remains in a field the loader does not set.
bool TInfServico::CarregaEmpresa(const fb::Query& ds) {
    Definido = true;
    Empresa.Limpa();
    Empresa.CarregaDados(ds);
    return true;
}

bool TInfServico::CarregaEmpresaPorCnpj(const fb::Query& ds) {
    Definido = true;
    Empresa.Limpa();
    Empresa.CarregaDadosCnpj(ds);
    return true;
}

// The result is the current Definido and says nothing about the row just read. After Limpa it is
// false until a company has been loaded, so the company comes first.
bool TInfServico::CarregaEstab(const fb::Query& ds) {
    Estab.Limpa();
    Estab.CarregaDados(ds);
    return Definido;
}

bool TInfServico::CarregaExercicio(const fb::Query& ds) {
    Exerc.Limpa();
    Exerc.CarregaDados(ds);
    return Definido;
}

// The "(0)" is fixed text, not a value. Company "Loja" with code 123, registration 456, the year
// 2010 and PeriodoAnos "2010" gives "Loja / 123 / 456 / Exercício de 01/01/2010 a 31/12/2010(0)
// (2010)".
QString TInfServico::TextoServico() const {
    return Empresa.nome.trimmed() + QStringLiteral(" / ") + Empresa.codigo + QStringLiteral(" / ") +
           Estab.INSCRICAOESTADUAL + QStringLiteral(" / Exercício de ") + Exerc.DATAINICIO + QStringLiteral(" a ") +
           Exerc.DATAFIM + QStringLiteral("(0) (") + PeriodoAnos + QStringLiteral(")");
}

QString TInfServico::TextoPeriodo() const {
    return QStringLiteral(" de ") + Exerc.DATAINICIO + QStringLiteral(" a ") + Exerc.DATAFIM;
}

void TInfServico::Descreve(QStringList& lista) const {
    // The list is emptied once here and then handed to each record in turn, so the Descreve of a
    // record has to append to it and not clear it.
    lista.clear();
    lista << QStringLiteral("DADOS DA EMPRESA") << QStringLiteral("Diretório Aplicacao = ") + DiretorioDadosAplicacao()
          << QStringLiteral("Diretório Empresa = ") + PastaEmpresa() << QStringLiteral("Operador = ") << QString();
    lista << QStringLiteral("OBJETO EMPRESA");
    Empresa.Descreve(lista);
    lista << QString() << QStringLiteral("OBJETO ESTABELECIMENTO");
    Estab.Descreve(lista);
    lista << QString() << QStringLiteral("OBJETO EXERCICIO");
    Exerc.Descreve(lista);
}

void TInfServico::MostraEmGrade(QTableWidget* grade) const {
    // QTableWidget::clear removes items and headers but keeps the row and column counts, so both
    // are set again.
    grade->clear();
    grade->setColumnCount(2);
    grade->setColumnWidth(0, 150);
    grade->setColumnWidth(1, 600);
    grade->verticalHeader()->setDefaultSectionSize(18);
    // Dropping to one row discards what an earlier, longer display left behind. The loop adds a
    // row before it writes item k, so row k exists by the time celula needs it.
    grade->setRowCount(1);
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Fones"), Estab.FONE},
        {QStringLiteral("Diretorio Exercicio"), PastaExercicio()},
        {QStringLiteral("Períodos Anos"), PeriodoAnos},
        {QStringLiteral("host"), host_},
        {QStringLiteral("Diretorio Tabelas"), DirBancoDadosEmpresa()},
        {QStringLiteral("Nome Banco de Dados"), NomeBancoDadosEmpresa()},
        {QStringLiteral("cod plano"), QStringLiteral("xxx")},
        {QStringLiteral("nome plano"), QStringLiteral("xxx")},
        {QStringLiteral("niveis plano"), QStringLiteral("xxx")},
        {QStringLiteral("Versao DB (apl/emp)"), servico.VersaoBancoApl() + QLatin1Char('/') + servico.VersaoBancoEmp()},
        {QStringLiteral("Períodos Anos"), servico.PeriodoAnos},
        {QStringLiteral("Ordem de Servico 1"), OrdServ1.Ok() ? textoOrdem(OrdServ1) : QString()},
        {QStringLiteral("Ordem de Servico 2"), OrdServ2.Ok() ? textoOrdem(OrdServ2) : QString()},
    };
    for (int k = 0; k < linhas.size(); ++k) {
        grade->setRowCount(grade->rowCount() + 1);
        celula(grade, k, 0, linhas.at(k).first);
        celula(grade, k, 1, linhas.at(k).second);
    }
}

// The row count is taken from the list, so adding an item to the list is enough to show it. An
// order whose Ok() is false keeps its title row with an empty value, which leaves the row
// positions unchanged.
void TInfServico::MostraDadosEmGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(2);
    grade->setColumnWidth(0, 256);
    grade->setColumnWidth(1, 700);
    grade->verticalHeader()->setDefaultSectionSize(18);
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Código"), Empresa.codigo},
        {QStringLiteral("Nome"), Empresa.nome},
        {QStringLiteral("Fantasia"), Empresa.fantasia},
        {QStringLiteral("Banco de Dados Emp "), NomeBancoDadosEmpresa()},
        {QStringLiteral("Inscricao Estadual "), Estab.INSCRICAOESTADUAL},
        {QStringLiteral("Estabelecimento"), Estab.CODIGO + QStringLiteral(" - ") + Estab.NOME},
        {QStringLiteral("Exercício.Ano"), Exerc.StringAno()},
        {QStringLiteral("Exercicio.Data Inicio"), Exerc.DATAINICIO},
        {QStringLiteral("Exercicio.Data Fim"), Exerc.DATAFIM},
        {QStringLiteral("Endereço"), Estab.TextoEndereco()},
        {QStringLiteral("Fone"), Estab.FONE},
        {QStringLiteral("Períodos Anos"), PeriodoAnos},
        {QStringLiteral("Ordem de Servico 1"), OrdServ1.Ok() ? textoOrdem(OrdServ1) : QString()},
        {QStringLiteral("Ordem de Servico 2"), OrdServ2.Ok() ? textoOrdem(OrdServ2) : QString()},
    };
    grade->setRowCount(int(linhas.size()));
    for (int k = 0; k < linhas.size(); ++k) {
        celula(grade, k, 0, linhas.at(k).first);
        celula(grade, k, 1, linhas.at(k).second);
    }
}

// Same layout as MostraDadosEmGrade, with values prepared for reading: the company code goes
// through FormataCnpj and appears again as stored in brackets after the name, and the year and
// dates come from the methods of Exerc instead of its fields.
void TInfServico::MostraResumoEmGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(2);
    grade->setColumnWidth(0, 256);
    grade->setColumnWidth(1, 700);
    grade->verticalHeader()->setDefaultSectionSize(18);
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Código"), Rotinasgerais::FormataCnpj(Empresa.codigo)},
        {QStringLiteral("Nome"), Empresa.nome + QStringLiteral("  (") + Empresa.codigo + QLatin1Char(')')},
        {QStringLiteral("Fantasia"), Empresa.fantasia},
        {QStringLiteral("Banco de Dados Emp "), NomeBancoDadosEmpresa()},
        {QStringLiteral("Inscricao Estadual "), Estab.INSCRICAOESTADUAL},
        {QStringLiteral("Estabelecimento"), Estab.NOME + QStringLiteral("  (") + Estab.CODIGO + QLatin1Char(')')},
        {QStringLiteral("Exercício.Ano"), QString::number(Exerc.Ano())},
        {QStringLiteral("Exercicio.Data Inicio"), Exerc.DataInicio()},
        {QStringLiteral("Exercicio.Data Fim"), Exerc.DataFim()},
        {QStringLiteral("Endereço"), TextoEnderecoEstab()},
        {QStringLiteral("Fone"), Estab.FONE},
        {QStringLiteral("Períodos Anos"), servico.PeriodoAnos},
        {QStringLiteral("Ordem de Servico 1"), OrdServ1.Ok() ? textoOrdem(OrdServ1) : QString()},
        {QStringLiteral("Ordem de Servico 2"), OrdServ2.Ok() ? textoOrdem(OrdServ2) : QString()},
    };
    grade->setRowCount(linhas.size());
    for (int k = 0; k < linhas.size(); ++k) {
        celula(grade, k, 0, linhas.at(k).first);
        celula(grade, k, 1, linhas.at(k).second);
    }
}

// A missing or empty version becomes the text "nulo". That never equals the expected "1.0.1", so
// VersaoAplDifere reports a difference for a database without a version. VersaoBancoEmp returns
// the empty text in the same case.
QString TInfServico::VersaoBancoApl() const {
    const QString v = valorDoNome(ParamApl, nomeParamVersaoApl_);
    return v.isEmpty() ? QStringLiteral("nulo") : v;
}

QString TInfServico::VersaoBancoEmp() const { return valorDoNome(ParamEmp, nomeParamVersaoEmp_); }

bool TInfServico::CarregaParametrosApl(fb::Query& ds) {
    ParamApl.clear();
    // The pooled query the caller opened for this reading and closes after
    // it; a few hundred parameter rows, read where they stand.
    ds.First();
    while (!ds.Eof()) {
        // The query may return several groups; rows of other groups are skipped here, which
        // CarregaParametrosEmp does not do.
        if (ds.FieldByName(QStringLiteral("GRUPO")).AsInteger() == 1) {
            const QString nome = ds.FieldByName(QStringLiteral("NOME")).AsString();
            if (indiceDoNome(ParamApl, nome) < 0)
                ParamApl << nome + QLatin1Char('=') + ds.FieldByName(QStringLiteral("VALOR")).AsString();
        }
        ds.Next();
    }
    // The snapshot is taken before the default version line is added. With no group 1 rows,
    // ParamApl holds "VERSAO_APL=1.0.1" while the snapshot is empty, so the next
    // GravaParametrosApl sees a new name and inserts it. Swapping these steps would keep the
    // default from being written.
    paramAplGravados_ = ParamApl;
    paramAplLidos_ = true;
    if (ParamApl.isEmpty()) ParamApl << nomeParamVersaoApl_ + QLatin1Char('=') + versaoAplPrevista_;
    return true;
}

// Takes every row the query returns without testing GRUPO, so the query itself has to select the
// group.
bool TInfServico::CarregaParametrosEmp(fb::Query& ds) {
    ParamEmp.clear();
    // The pooled query the caller opened for this reading; it is closed
    // below. A few hundred parameter rows, read where they stand.
    ds.First();
    while (!ds.Eof()) {
        const QString nome = ds.FieldByName(QStringLiteral("NOME")).AsString();
        if (indiceDoNome(ParamEmp, nome) < 0)
            ParamEmp << nome + QLatin1Char('=') + ds.FieldByName(QStringLiteral("VALOR")).AsString();
        ds.Next();
    }
    ds.Close();
    // As in the other load, the snapshot comes before the default, so that "VERSAO_EMP=1.0.0"
    // still counts as unsaved.
    paramEmpGravados_ = ParamEmp;
    paramEmpLidos_ = true;
    if (ParamEmp.isEmpty()) ParamEmp << nomeParamVersaoEmp_ + QLatin1Char('=') + versaoEmpPrevista_;
    return true;
}

// Works in three stages: compare the list with the snapshot, replace the differing rows inside a
// transaction, then bring the snapshot up to date. A name removed from the list is not deleted
// from the table, because only lines present in the list are examined.
void TInfServico::gravaParametros(fb::Query& sql, int grupo, const QStringList& lista, QStringList& gravados) {
    const bool lidos = grupo == 1 ? paramAplLidos_ : paramEmpLidos_;
    // Lines to write: the first line of each name, when new or changed.
    QStringList escrever;
    QStringList vistos;
    for (const QString& linha : lista) {
        const QString nome = nomeDaLinha(linha);
        // Later lines with a name already seen are dropped, matching the lookups, which also use
        // the first one.
        if (indiceDoNome(vistos, nome) >= 0) continue;
        vistos << nome;
        const int g = indiceDoNome(gravados, nome);
        // A line is skipped only when value and name are both identical, letter case included.
        // With "Cor=1" in the snapshot, "Cor=1" is skipped, while "Cor=2" and "COR=1" are both
        // written.
        if (lidos && g >= 0 && valorDaLinha(gravados.at(g)) == valorDaLinha(linha) &&
            nomeDaLinha(gravados.at(g)) == nome)
            continue;
        escrever << linha;
    }
    // With nothing to write, the database and the caller's transaction are left untouched.
    if (escrever.isEmpty()) return;

    // Commits what the caller had pending on this transaction, so that the rollback below undoes
    // this write alone. That earlier work stays committed even if the write fails.
    ConfirmaTransacao(sql);
    fb::Transaction& tr = sql.transaction();
    tr.EnsureStarted();
    try {
        fb::Query q(sql.database(), &tr);
        q.setSql(QStringLiteral("SELECT NOME FROM PARAMETROS WHERE GRUPO = :GRUPO"));
        q.ParamByName(QStringLiteral("GRUPO")).setAsInteger(grupo);
        q.setUniDirectional(true);
        q.Open();
        QStringList existentes;
        // The stored spellings are collected and the cursor closed before any row is deleted, so
        // the deletions do not run under an open read of the same table.
        for (q.First(); !q.Eof(); q.Next()) existentes << q.Fields(0).AsString();
        q.Close();
        fb::Query del(sql.database(), &tr);
        del.setSql(QStringLiteral("DELETE FROM PARAMETROS WHERE GRUPO = :GRUPO AND NOME = :NOME"));
        fb::Query ins(sql.database(), &tr);
        ins.setSql(QStringLiteral("INSERT INTO PARAMETROS ( GRUPO, NOME, VALOR ) VALUES ( :GRUPO, :NOME, :VALOR )"));
        for (const QString& linha : escrever) {
            const QString nome = nomeDaLinha(linha);
            QStringList apagados;
            for (const QString& e : existentes) {
                // The DELETE names each stored spelling exactly, while the match here ignores
                // case. If the table holds "Cor" and "COR", writing "cor=3" deletes both and
                // inserts one row; apagados avoids repeating the DELETE when a spelling occurs
                // twice.
                if (e.compare(nome, Qt::CaseInsensitive) != 0 || apagados.contains(e)) continue;
                apagados << e;
                del.ParamByName(QStringLiteral("GRUPO")).setAsInteger(grupo);
                del.ParamByName(QStringLiteral("NOME")).setAsString(e);
                del.ExecSQL();
            }
            ins.ParamByName(QStringLiteral("GRUPO")).setAsInteger(grupo);
            ins.ParamByName(QStringLiteral("NOME")).setAsString(nome);
            ins.ParamByName(QStringLiteral("VALOR")).setAsString(valorDaLinha(linha));
            ins.ExecSQL();
        }
        del.Close();
        ins.Close();
        // Inside the try block so that a failed commit is rolled back too. The retaining form
        // keeps the transaction context open for the caller.
        tr.CommitRetaining();
    } catch (...) {
        // A rollback without an active transaction could raise an error of its own and hide the
        // first one, hence the test; the original exception then goes on to the caller.
        if (tr.InTransaction()) tr.RollbackRetaining();
        throw;
    }
    // Reached only after the commit. After a failure the snapshot still shows the old values, so a
    // later call finds the same differences and tries again.
    for (const QString& linha : escrever) {
        const int g = indiceDoNome(gravados, nomeDaLinha(linha));
        if (g >= 0)
            gravados[g] = linha;
        else
            gravados << linha;
    }
    if (grupo == 1)
        paramAplLidos_ = true;
    else
        paramEmpLidos_ = true;
}

void TInfServico::GravaParametrosApl(fb::Query& sql) { gravaParametros(sql, 1, ParamApl, paramAplGravados_); }

// An empty snapshot makes every name look new, so the whole list is written whatever the flag
// says. gravaParametros sets the flag at its end, and it is put back because this write says
// nothing about the application database. On an exception the flag has not been changed yet.
void TInfServico::CopiaParametrosApl(fb::Query& sql) {
    QStringList copia;
    const bool lidos = paramAplLidos_;
    gravaParametros(sql, 1, ParamApl, copia);
    paramAplLidos_ = lidos;
}

void TInfServico::CopiaParametrosEmp(fb::Query& sql) {
    QStringList copia;
    const bool lidos = paramEmpLidos_;
    gravaParametros(sql, 2, ParamEmp, copia);
    paramEmpLidos_ = lidos;
}

bool TInfServico::GravaParametrosEmp(fb::Query& sql) {
    gravaParametros(sql, 2, ParamEmp, paramEmpGravados_);
    return true;
}

// Replaces the SQL text of the query it is given and closes its result, so the query must not be
// in use for a read. The commit is reached only if the command succeeds.
void TInfServico::EnviaComandoDb(fb::Query& sql, const QString& texto) {
    sql.Close();
    sql.SQL().clear();
    sql.SQL() << texto;
    sql.ExecSQL();
    ConfirmaTransacao(sql);
}

// Does nothing when the database is disconnected or no transaction is active, so it can be called
// without checking first.
void TInfServico::ConfirmaTransacao(fb::Query& sql) {
    if (sql.database().Connected() && sql.transaction().InTransaction()) sql.transaction().CommitRetaining();
}

QString TInfServico::DiretorioDadosAplicacao() const { return PastaDados2(true); }

QString TInfServico::CnpjSemFilial() const { return RaizCnpj(Estab.CNPJ); }

QString TInfServico::CnpjBase() const { return RaizCnpj9(Estab.CNPJ); }

QString TInfServico::CnpjCompleto15() const { return Rotinasgerais::CompletaEsquerda(Estab.CNPJ, 15, QLatin1Char('0')); }

QString TInfServico::PastaEmpresa() const {
    // The result is discarded; the call is made for its effect, before the company folder is
    // worked out.
    PastaDados2(true);
    return PastaEmpresaCnpj(Estab.CNPJ, false);
}

QString TInfServico::AnoExercicio() const { return Rotinasfirebird::IntComZeros(Exerc.Ano(), 4); }

// An AnoExercicio of "2010" gives the folder name "ANO2010".
QString TInfServico::PastaAno() const { return QStringLiteral("ANO") + AnoExercicio(); }

QString TInfServico::PastaExercicio() const { return LocalizaCaminho(PastaEmpresa(), PastaAno()); }

QString TInfServico::DirBancoDadosEmpresa() const { return PastaEmpresaCnpj(Estab.CNPJ, true); }

// Only the last part of the path is kept, so the folder that CaminhoArquivoAud puts in front does
// not show in the result.
QString TInfServico::NomeArquivoBancoDadosEmp() const {
    return QFileInfo(CaminhoArquivoAud(Estab.CNPJ, Exerc.StringAno(), false)).fileName();
}

QString TInfServico::NomeBancoDadosEmpSemHost() const {
    const QString ano = Exerc.StringAno();
    return CaminhoArquivoAud(Estab.CNPJ, ano, true);
}

// An empty server counts as local. "localhost" matches in any letter case, but the address only in
// this exact form; any other text is treated as a remote server.
bool TInfServico::LocalHost() const {
    return host_.isEmpty() || host_.compare(QStringLiteral("LOCALHOST"), Qt::CaseInsensitive) == 0 ||
           host_ == QStringLiteral("127.0.0.1");
}

QString TInfServico::Host() const { return LocalHost() ? QStringLiteral("LOCALHOST") : host_; }

// Uses the Firebird form "server:path" for a remote server: host_ "SRV" and path "/dados/a.fdb"
// give "SRV:/dados/a.fdb". A local server gives the bare path.
QString TInfServico::NomeBancoDadosEmpresa() const {
    const QString caminho = NomeBancoDadosEmpSemHost();
    return LocalHost() ? caminho : host_ + QLatin1Char(':') + caminho;
}

// Overwrites only the fields read here; the other fields and Definido keep their values. The
// result is true only when the default drive exists and company code, establishment code and start
// date are not empty.
bool TInfServico::RestauraIniServico(ini::IniFile* ini) {
    if (!ini) throw std::runtime_error("ERRO EM TInfServico::RestauraIniServico: objeto INI não inicializado");
    Empresa.codigo = ini->ReadString(QStringLiteral("EMPRESA"), QStringLiteral("codigo"), QString());
    // A missing key gives "0", which passes the test for empty text below; that test fails here
    // only if the key is present without a value. The company code defaults to empty, so a file
    // without it gives false.
    Estab.CODIGO = ini->ReadString(QStringLiteral("ESTABELECIMENTO"), QStringLiteral("codigo"), QStringLiteral("0"));
    Exerc.CODESTAB = ini->ReadString(QStringLiteral("EXERCICIO"), QStringLiteral("CODESTAB"), QStringLiteral("0"));
    Exerc.DATAINICIO = ini->ReadString(QStringLiteral("EXERCICIO"), QStringLiteral("DATAINICIO"), QStringLiteral("0"));
    Exerc.DATAFIM = ini->ReadString(QStringLiteral("EXERCICIO"), QStringLiteral("DATAFIM"), QStringLiteral("0"));
    Empresa.nome = ini->ReadString(QStringLiteral("EMPRESA"), QStringLiteral("nome"), QString());
    Estab.NOME = ini->ReadString(QStringLiteral("ESTABELECIMENTO"), QStringLiteral("nome"), QString());
    // The record has two separate fields, NOME and nome, and both receive the name read.
    Estab.nome = Estab.NOME;
    Exerc.DESCRICAO = ini->ReadString(QStringLiteral("EXERCICIO"), QStringLiteral("descrição"), QString());
    DrivePadrao = ini->ReadString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_PADRAO"), QStringLiteral("C"));
    DriveAplicacao = ini->ReadString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_APLICACAO"), QStringLiteral("C"));
    DriveEmpresa = ini->ReadString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_EMPRESA"), QStringLiteral("C"));

    if (QFileInfo(RaizDoDrive(DrivePadrao.left(1))).isDir())
        return !Empresa.codigo.isEmpty() && !Estab.CODIGO.isEmpty() && !Exerc.DATAINICIO.isEmpty();
    // The stored drive is not there, so all three drives move to the one the application runs
    // from. The result is false even when the selection was read in full, and the fields read
    // above stay filled.
    const QString letra = LetraDriveDe(Rotinasgerais::DiretorioAplicacao());
    DrivePadrao = letra;
    DriveAplicacao = letra;
    DriveEmpresa = letra;
    return false;
}

// Sections and keys, including the accented "descrição", must match those in RestauraIniServico,
// or the value falls back to its default on the next start.
void TInfServico::SalvaIniServico(ini::IniFile* ini) const {
    if (!ini) throw std::runtime_error("ERRO EM TInfServico::SalvaIniServico: objeto INI não inicializado");
    ini->WriteString(QStringLiteral("EMPRESA"), QStringLiteral("codigo"), Empresa.codigo);
    ini->WriteString(QStringLiteral("ESTABELECIMENTO"), QStringLiteral("codigo"), Estab.CODIGO);
    ini->WriteString(QStringLiteral("EXERCICIO"), QStringLiteral("CODESTAB"), Exerc.CODESTAB);
    ini->WriteString(QStringLiteral("EXERCICIO"), QStringLiteral("DATAINICIO"), Exerc.DATAINICIO);
    ini->WriteString(QStringLiteral("EXERCICIO"), QStringLiteral("DATAFIM"), Exerc.DATAFIM);
    ini->WriteString(QStringLiteral("EMPRESA"), QStringLiteral("nome"), Empresa.nome);
    ini->WriteString(QStringLiteral("ESTABELECIMENTO"), QStringLiteral("nome"), Estab.NOME);
    ini->WriteString(QStringLiteral("EXERCICIO"), QStringLiteral("descrição"), Exerc.DESCRICAO);
    ini->WriteString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_PADRAO"), DrivePadrao);
    ini->WriteString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_APLICACAO"), DriveAplicacao);
    ini->WriteString(QStringLiteral("DRIVES"), QStringLiteral("DRIVE_EMPRESA"), DriveEmpresa);
}
