/*
 * Opens the SINTEGRA store, brings files into it and empties its tables. An import first examines
 * the file, then settles what becomes of the data already stored: the interactive path asks the
 * user, the folder path passes fixed answers. Both hand over to Executa, which copies the answers
 * into an ImportacaoSintegra and waits while that object works in a thread of its own. During the
 * wait atual_ points at the running import, which is how a cancel request reaches it. The module's
 * own statements share one query and one transaction, committed through ConfirmaTransacao.
 */
#include "imports/sintegra/Tdmdbsint.h"
#include "common/EsperaTrabalho.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/ImportacaoSintegra.h"
#include "imports/sintegra/SintegraTabelas.h"
#include "imports/sintegra/TIbTabGeraSinte.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QThread>

#include <QEventLoop>

#include <algorithm>
#include <memory>
#include <utility>

Tdmdbsint::Tdmdbsint()
    : ModuloConsulta(QStringLiteral("Tdmdbsint"), QStringLiteral("SINTEGRA"), NumeroPares), tr(db.DefaultTransaction()) {
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    p.dialect = 3;
    db.setParams(p);
    LigaConexao(&db, &tr);
}

Tdmdbsint::~Tdmdbsint() {
    // Errors stop here, since one that left a destructor would end the program; work still held is
    // committed, not undone.
    try {
        if (db.Connected()) {
            if (tr.InTransaction()) tr.Commit();
            db.Close();
        }
    } catch (...) {
    }
}

const QStringList& Tdmdbsint::Tabelas() const {
    static const QStringList t = {
        QStringLiteral("TIPO10"),  QStringLiteral("TIPO11"),  QStringLiteral("TIPO50"),  QStringLiteral("TIPO51"),
        QStringLiteral("TIPO53"),  QStringLiteral("TIPO54"),  QStringLiteral("TIPO55"),  QStringLiteral("TIPO60M"),
        QStringLiteral("TIPO60A"), QStringLiteral("TIPO60R"), QStringLiteral("TIPO74"),  QStringLiteral("TIPO75"),
        QStringLiteral("TIPO90")};
    return t;
}

void Tdmdbsint::AbreBancoDados() {
    if (!VarDbImpSinte.Pronta())
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmdbsint::AbreBancoDados: \n\nVariáveis VarDbImpSinte não foram preenchidas"));
    // The builder gets the connection, the transaction and the address before its own open. The
    // view is checked last, since that needs an open database.
    TIbTabGeraSinte& g = IbTabGeraSinte();
    g.AtribuiDb(&db);
    g.AtribuiTr(&tr);
    g.AtribuiDirBancoDeDados(VarDbImpSinte.Diretorio);
    g.AtribuiNomeBancoDeDados(VarDbImpSinte.Arquivo);
    g.AtribuiHost(VarDbImpSinte.Servidor);
    g.AtribuiUsuarioNome(VarDbImpSinte.Usuario);
    g.AtribuiUsuarioSenha(VarDbImpSinte.Senha);
    g.AbreBancoDeDados();
    LigaConexao(&db, &tr);
    VerificaViews();
}

void Tdmdbsint::EnviaComandoDb(const QString& sql) {
    fb::Query& q = ibsql();
    q.Close();
    // With the parameter check off, a colon inside the statement's text is not taken for a
    // parameter.
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << sql;
    q.ExecSQL();
    q.Close();
}

// The lines form one statement, not one command each: "DELETE FROM X" and "WHERE Y = 1" are sent
// together, once.
void Tdmdbsint::EnviaComandoDb(const QStringList& lista) { EnviaComandoDb(lista.join(QLatin1Char('\n'))); }

void Tdmdbsint::ConfirmaTransacao() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

int Tdmdbsint::CodigoEstrutura(const QString& codTipo10) {
    bool ok = false;
    // Only a number gets into the SQL: " 12 " asks for CODIGO = 12, while an empty or lettered key
    // returns -1 before a pair is borrowed.
    const qint64 chave = codTipo10.trimmed().toLongLong(&ok);
    if (!ok) return -1;
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw fb::Error(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO"));
    int r = -1;
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->setSql(QStringLiteral("SELECT CODESTRUTURA FROM TIPO10 WHERE CODIGO = %1").arg(chave));
        q->Open();
        // A row whose CODESTRUTURA is not a number gives 0, so 0 and -1 tell a found row from a
        // missing one.
        if (!q->Eof()) r = q->Fields(0).AsString().trimmed().toInt();
    } catch (...) {
        // The pair goes back on the failure path as well; otherwise each failed query would leave
        // the pool one pair smaller.
        FechaQueryGenerico(ds);
        throw;
    }
    FechaQueryGenerico(ds);
    return r;
}

bool Tdmdbsint::ExisteView(const QString& nome) { return fb::catalog::ViewExists(db, nome); }

void Tdmdbsint::VerificaViews() {
    if (!ExisteView(QStringLiteral("CADPRODUTOS"))) EnviaComandoDb(QString::fromLatin1(sintegraschema::TextoViewCadProdutos));
    // Firebird completes the creation of a view at the commit, so it is confirmed before a window
    // queries it.
    ConfirmaTransacao();
}

void Tdmdbsint::LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }

void Tdmdbsint::ApagaConteudoTabelas() {
    try {
        for (const QString& t : ImportacaoSintegra::TabelasLimpas()) EnviaComandoDb(QStringLiteral("DELETE FROM ") + t);
        ConfirmaTransacao();
        // Generators stand outside transaction control, so they are touched once the deletes are
        // committed; a delete that fails leaves the key count alone.
        for (const QString& t : ImportacaoSintegra::TabelasLimpas()) Rotinasfirebird::AcertaGenerator(ibsql(), t, 0);
        ConfirmaTransacao();
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmdbsint::ApagaConteudoTabelas: ") + QString::fromUtf8(e.what()));
    }
}

// These getters read the schema builder, not VarDbImpSinte: a change to the record shows here
// after AbreBancoDados has passed it on.
QString Tdmdbsint::ServidorBanco() const { return IbTabGeraSinte().Host(); }
QString Tdmdbsint::DiretorioBanco() { return IbTabGeraSinte().DiretorioBancoDeDados(); }
QString Tdmdbsint::NomeArquivoBanco() { return IbTabGeraSinte().NomeArquivoBancoDeDados(); }
QString Tdmdbsint::UsuarioBanco() const { return IbTabGeraSinte().UsuarioNome(); }
QString Tdmdbsint::SenhaBanco() const { return IbTabGeraSinte().UsuarioSenha(); }

ResultadoSintegra Tdmdbsint::Executa(const QString& arquivo, const ExameSintegra& exame, QProgressBar* pb, bool limpa,
                                     bool substitui, bool mantem) {
    // Whatever the module holds is committed first: the run's own
    // attachment must not wait for it.
    ConfirmaTransacao();
    ImportacaoSintegra imp(db.params(), arquivo);
    imp.Cnpj = VarDbImpSinte.Cnpj;
    imp.Exercicio = VarDbImpSinte.Exercicio;
    imp.Limpa = limpa;
    imp.Substitui = substitui;
    imp.MantemAmbos = mantem;
    imp.AvisosArquivo = exame.avisos;
    imp.TotalLinhas = exame.linhas;
    imp.PastaLog = PastaLog;
    if (pb) {
        pb->setMaximum(exame.linhas);
        pb->setValue(0);
    }
    // Progress reaches the bar and the caller through queued calls on an
    // object of this thread: nothing of the window is touched from the
    // run's thread, and calls still queued when the run ends go with it.
    QObject contexto;
    const int total = exame.linhas;
    const int passo = std::max(1, total / 200);
    imp.AoProgredir = [&contexto, pb, total, passo, this](int atual) {
        if (atual % passo != 0 && atual != total) return;
        // The line number is copied into the call, which runs later, when the run's thread has
        // moved on.
        QMetaObject::invokeMethod(
            &contexto,
            [pb, atual, total, this] {
                if (pb) pb->setValue(atual);
                if (AoProgredir) AoProgredir(atual, total);
            },
            Qt::QueuedConnection);
    };
    if (AoIniciarImportacao) AoIniciarImportacao(imp);
    // The thread is only created here. Declared after imp and contexto, it is also destroyed
    // before them, so what its function refers to outlives it.
    std::unique_ptr<QThread> fio(QThread::create([&imp] { imp.Executa(); }));
    atual_ = &imp;
    EsperaTrabalho(*fio, [&imp] { imp.Interrompe.store(true); });
    // Cleared before imp leaves scope, or CancelaImportacao would set a flag in a destroyed
    // object.
    atual_ = nullptr;
    if (pb) pb->setValue(0);
    UltimoLog = imp.Log;
    UltimoArquivoLog = imp.ArquivoLog;
    // The module's transaction sees the rows the run committed.
    ConfirmaTransacao();
    return imp.Resultado;
}

void Tdmdbsint::CancelaImportacao() {
    if (atual_) atual_->Interrompe.store(true);
}

ResultadoSintegra Tdmdbsint::ImportaTxtSintegra(const QString& arquivo, QProgressBar* pb) {
    ResultadoSintegra r;
    const ExameSintegra exame = ExaminaSintegra(arquivo);
    // A file that exists but cannot be opened ends here too, with the same text.
    if (!Rotinasgerais::ExisteArquivo(arquivo) || !exame.aberto) {
        const QString texto = QStringLiteral("rotina Tdmdbsint::ImportaTxtSintegra( AnsiString, TProgressBar* ):\n\narquivo [") +
                              arquivo + QStringLiteral("] não encontrado");
        ui::ShowMessage(texto);
        r.situacao = SituacaoSintegra::Erro;
        r.motivo = texto;
        return r;
    }
    bool limpa = false;
    // The tables are cleared only on two yes answers; the second question is not asked after a no.
    if (Rotinasgerais::Pergunta(QStringLiteral("apaga dados atuais")))
        limpa = Rotinasgerais::Pergunta(
            QStringLiteral("PRESTA ATENÇÃO: Eu Perguntei se apaga todos os dados para receber o novo sintegra"));
    // Earlier files of the CNPJ whose period shares a day with this one's
    // are named before anything is written, and the user chooses.
    bool substitui = false, mantem = false;
    // With limpa the list stays empty, so a store about to be cleared raises no overlap question.
    const QList<ImportacaoSintegra::Anterior> anteriores =
        limpa ? QList<ImportacaoSintegra::Anterior>() : ImportacaoSintegra::Sobrepostos(db, tr, exame.primeira);
    if (!anteriores.isEmpty()) {
        QStringList nomes;
        for (const ImportacaoSintegra::Anterior& a : anteriores) nomes << a.Texto();
        const QString lista = nomes.join(QLatin1Char('\n'));
        const QString finalidade = ImportacaoSintegra::Finalidade(exame.primeira);
        QString recusa;
        // The purpose is tested before JaImportado: a rectifying file with the CNPJ and period of
        // a stored one gets the rectifying question, not the duplicate one. Whichever branch runs,
        // at most one of substitui and mantem ends up true.
        if (finalidade == QLatin1String("2")) {
            // Rectifying: it replaces the files it rectifies.
            substitui = Rotinasgerais::Pergunta(QStringLiteral("este arquivo é retificador (finalidade 2) e substitui os arquivos "
                                                               "importados antes:\n\n") +
                                                lista + QStringLiteral("\n\nconfirma a substituição"));
            if (!substitui) recusa = QStringLiteral("importação cancelada: arquivo retificador de arquivos já importados");
        } else if (finalidade == QLatin1String("3")) {
            // Additive: it adds to them.
            mantem = Rotinasgerais::Pergunta(QStringLiteral("este arquivo é aditivo (finalidade 3) e acrescenta aos arquivos "
                                                            "importados antes:\n\n") +
                                             lista + QStringLiteral("\n\nconfirma a importação"));
            if (!mantem) recusa = QStringLiteral("importação cancelada: arquivo aditivo de arquivos já importados");
        } else if (ImportacaoSintegra::JaImportado(db, tr, exame.primeira)) {
            substitui = Rotinasgerais::Pergunta(
                QStringLiteral("este arquivo (mesmo CNPJ e período) já foi importado.\n\nsubstitui os dados importados antes"));
            if (!substitui) recusa = QStringLiteral("arquivo já importado (mesmo CNPJ e período)");
        } else {
            substitui = Rotinasgerais::Pergunta(QStringLiteral("o período deste arquivo se sobrepõe ao de arquivos já importados:\n\n") +
                                                lista + QStringLiteral("\n\nsubstitui os arquivos importados antes"));
            // Asked only after a no to replacing; a second no sets recusa.
            if (!substitui)
                mantem = Rotinasgerais::Pergunta(QStringLiteral("importa este arquivo ao lado dos anteriores, mantendo os dois "
                                                                "(as notas do período comum ficam duas vezes)"));
            if (!substitui && !mantem)
                recusa = QStringLiteral("importação cancelada: o período do arquivo se sobrepõe ao de arquivo já importado");
        }
        if (!recusa.isEmpty()) {
            r.situacao = SituacaoSintegra::Recusado;
            r.motivo = recusa;
            // Executa is not reached, so the log it would have filled is written here.
            UltimoLog = QStringList{QStringLiteral("arquivo: ") + arquivo, r.motivo, lista, r.TextoSituacao()};
            return r;
        }
    }
    return Executa(arquivo, exame, pb, limpa, substitui, mantem);
}

ResultadoSintegra Tdmdbsint::ImportaTxtSintegraDaPasta(const QString& arquivo, QProgressBar* pb) {
    const ExameSintegra exame = ExaminaSintegra(arquivo);
    if (!exame.aberto) {
        ResultadoSintegra r;
        r.situacao = SituacaoSintegra::Erro;
        r.motivo = QStringLiteral("arquivo não pode ser lido: ") + exame.motivo;
        return r;
    }
    // No clearing and no replacing, and mantem stays at its default of false.
    return Executa(arquivo, exame, pb, false, false);
}

Tdmdbsint& dmdbsint() {
    static Tdmdbsint instancia;
    return instancia;
}
