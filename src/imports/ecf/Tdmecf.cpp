/*
 * Keeps one Firebird connection on the ECF store and runs the store's maintenance, taxpayer check
 * and imports through it. The global VarDbImpEcf says which file is wanted, and aberto_ remembers
 * which one is open, so AbreBancoDeDados can tell when it has to switch. Written commands share
 * the single ibsql query, while reads that must stay open borrow a pair from the pool. An import
 * confirms pending work, reserves the store, cleans up after an interrupted run, loads the file
 * and releases the reservation. Its outcome gathers in UltimoResultado, Resultados and Log, which
 * MostraFalhas reads once the loop over the files is over.
 */
#include "imports/ecf/Tdmecf.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "imports/ecf/EcfTabelas.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensOutros.h"
#include "records/TParamImporta.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "fb/BoundCommand.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/ecf/TIbTabImpTdm.h"
#include "text/LeitorLinhas.h"
#include "common/TVarDb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLabel>

namespace {
// Identity of a store file, compared with aberto_. Case, blanks around the server name and doubled
// separators do not count: server " srv1 " with path "/dados//a.fdb" gives "SRV1|/DADOS/A.FDB".
// The bar is always there, so the key never equals the empty aberto_ of a closed store.
QString ChaveArquivo() {
    return VarDbImpEcf.servidor.trimmed().toUpper() + QLatin1Char('|') +
           QDir::cleanPath(VarDbImpEcf.PathCompleto()).toUpper();
}
}  // namespace

Tdmecf::Tdmecf()
    : ModuloConsulta(QStringLiteral("Tdmecf"), QStringLiteral("ECF"), NumeroPares), tr(db.DefaultTransaction()) {
    // The other connection settings are kept. Only the database name is emptied, since the file is
    // known no sooner than the first opening, and the SQL dialect is set to 3.
    fb::ConnectParams p = db.params();
    p.databaseName.clear();
    p.dialect = 3;
    db.setParams(p);
    LigaConexao(&db, &tr);
}

// Closing commits and can therefore fail. An exception that left a destructor would end the
// program, so it stops here.
Tdmecf::~Tdmecf() {
    try {
        FechaBancoDeDados();
    } catch (...) {
    }
}

// Calling this on a store that is already open is not neutral: the adaptation at the end commits
// whatever the module had pending, on both paths.
bool Tdmecf::AbreBancoDeDados() {
    bool abriu = false;
    // VarDbImpEcf can be pointed at another audit without this module being told, so being
    // connected is not enough. The key of the file wanted now is compared with the key noted at
    // the last opening.
    if (!db.Connected() || aberto_ != ChaveArquivo()) {
        // Open on another audit's file: closed first, then opened on this one.
        if (db.Connected()) FechaBancoDeDados();
        try {
            // Raised inside the try on purpose of the handler below: the message gets the "(2)"
            // head, and the module ends closed as after any other failed opening.
            if (!VarDbImpEcf.Pronta())
                throw fb::Error(QStringLiteral(
                    "ERRO ROTINA Tdmecf::AbreBancoDeDados\n\nVariáveis do objeto VarDbImpEcf estão vazias"));
            if (!Rotinasgerais::ExisteDiretorio(VarDbImpEcf.diretorio)) Rotinasgerais::CriaDiretorio(VarDbImpEcf.diretorio);
            TIbTabImpTdm& b = IbTabImpTdm();
            b.AtribuiDb(&db);
            b.AtribuiTr(&tr);
            b.AtribuiDirBancoDeDados(VarDbImpEcf.diretorio);
            b.AtribuiNomeBancoDeDados(VarDbImpEcf.arquivo);
            b.AtribuiHost(VarDbImpEcf.servidor);
            b.AtribuiUsuarioNome(VarDbImpEcf.usuario);
            b.AtribuiUsuarioSenha(VarDbImpEcf.senha.isEmpty() ? SenhaAdministradorDb() : VarDbImpEcf.senha);
            // The builder holds this module's connection only while it works.
            struct Solta {
                TIbTabImpTdm& b;
                // Runs on success and on failure alike. When the opening throws, unwinding
                // detaches the builder before the handler below closes the connection.
                ~Solta() {
                    b.AtribuiDb(nullptr);
                    b.AtribuiTr(nullptr);
                }
            } solta{b};
            b.AbreBancoDeDados();
            LigaConexao(&db, &tr);
            // Noted only after the builder has succeeded, so a failed opening never passes for an
            // open store.
            aberto_ = ChaveArquivo();
            abriu = true;
        } catch (const std::exception& e) {
            aberto_.clear();
            // Rollback and close are attempts on a connection that may be half open. Their own
            // errors are dropped so that the first reason, held in e, is the one reported.
            try {
                if (tr.InTransaction()) tr.Rollback();
                db.Close();
            } catch (...) {
            }
            throw fb::Error(QStringLiteral("ERRO ROTINA (2) Tdmecf::AbreBancoDeDados\n\n") + QString::fromUtf8(e.what()));
        }
    }
    AdaptaBancoDeDados();
    return abriu;
}

void Tdmecf::FechaBancoDeDados() {
    // Cleared before anything that can throw. If a commit below fails and the connection stays up,
    // the empty key makes the next AbreBancoDeDados close and open again instead of trusting it.
    aberto_.clear();
    if (!db.Connected()) return;
    ibsql().Close();
    // A retaining commit leaves the transaction active, so the hard commit on the next line is
    // still needed to end it before the connection closes.
    CommitRetaining();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

void Tdmecf::AdaptaBancoDeDados() { CommitRetaining(); }

void Tdmecf::CommitRetaining() {
    // Without an active transaction there is nothing to confirm and the call does nothing.
    // Retaining keeps the transaction's context, so open queries can go on fetching.
    if (tr.InTransaction()) tr.CommitRetaining();
}

void Tdmecf::ConfirmaTransacao() {
    ibsql().Close();
    if (tr.InTransaction()) tr.Commit();
}

QString Tdmecf::DiretorioBanco() const { return VarDbImpEcf.diretorio; }
QString Tdmecf::NomeArquivoBanco() const { return VarDbImpEcf.arquivo; }
QString Tdmecf::ServidorBanco() const { return VarDbImpEcf.servidor; }
QString Tdmecf::UsuarioBanco() const { return VarDbImpEcf.usuario; }
QString Tdmecf::SenhaBanco() const { return VarDbImpEcf.senha; }

void Tdmecf::EnviaComandoDb(const QString& sql) {
    fb::Query& q = ibsql();
    q.Close();
    // The text is sent as it is, without a search for parameters. Otherwise a colon inside a
    // quoted literal could be taken for the start of a parameter name.
    q.ParamCheck = false;
    q.SQL().clear();
    q.SQL() << sql;
    q.ExecSQL();
    CommitRetaining();
    q.Close();
}

// The lines are pieces of one statement, joined by line breaks; a list of several statements would
// not be run one by one.
void Tdmecf::EnviaComandoDb(const QStringList& lista) { EnviaComandoDb(lista.join(QLatin1Char('\n'))); }

// ---- maintenance ---------------------------------------------------------------

const QStringList& Tdmecf::Tabelas() {
    // Built at the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const QStringList t = ecfschema::NomesTabelas();
    return t;
}

// The name is joined to the SQL text unchecked, so it has to come from Tabelas(), as it does in
// ApagaTodasTabelas. The borrowed pair goes back to the pool on both the normal and the failing
// path.
bool Tdmecf::TabelaVazia(const QString& tabela) {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw fb::Error(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    fb::Query* q = ds->DataSet();
    qint64 n = 0;
    try {
        q->Close();
        q->setSql(QStringLiteral("SELECT count(*) from ") + tabela);
        q->Open();
        n = q->Fields(0).AsString().toLongLong();
    } catch (const std::exception& e) {
        FechaQueryGenerico(ds);
        throw fb::Error(QStringLiteral("ERRO Tdmecf::TabelaVazia\n") + QString::fromUtf8(e.what()));
    }
    FechaQueryGenerico(ds);
    return n == 0;
}

void Tdmecf::ApagaDadosAtuais() {
    try {
        // Opening also commits pending work, so the rollback below can undo nothing but the
        // deletes made here.
        AbreBancoDeDados();
        fb::Query& q = ibsql();
        try {
            for (const QString& t : Tabelas()) {
                q.Close();
                q.setSql(QStringLiteral("DELETE FROM ") + t);
                q.ExecSQL();
            }
            q.Close();
            CommitRetaining();
        } catch (...) {
            q.Close();
            if (tr.InTransaction()) tr.RollbackRetaining();
            throw;
        }
        // Generator values are outside transaction control in Firebird, so they are reset only
        // after the deletes are committed. Reset earlier, a rollback would bring the rows back
        // while new keys started again at 1 and collided with them.
        for (const QString& t : Tabelas()) Rotinasfirebird::AcertaGenerator(q, t, 0);
        q.Close();
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ApagaDadosAtuais:\n\n") + QString::fromUtf8(e.what()));
    }
}

bool Tdmecf::ApagaTodasTabelas() {
    try {
        // The opening adds missing tables, so the counts below find each name in the list. All
        // tables are counted before anything is dropped, which lets one message name every table
        // that still has rows.
        AbreBancoDeDados();
        QStringList cheias;
        for (const QString& t : Tabelas())
            if (!TabelaVazia(t)) cheias << QStringLiteral("Tabela ") + t + QStringLiteral(" não está vazia");
        if (!cheias.isEmpty()) {
            Log << cheias;
            ui::ShowMessage(cheias.join(QLatin1Char('\n')));
            FechaBancoDeDados();
            return false;
        }
        // A fresh connection: no statement of this module holds a table.
        FechaBancoDeDados();
        AbreBancoDeDados();
        fb::Query& q = ibsql();
        try {
            for (const QString& t : Tabelas()) Rotinasfirebird::ApagaObjetoDb(q, t);
            q.Close();
            // Firebird carries out much of a DROP at commit, and a table still in use may be
            // reported only then. That is why the commit sits inside the try with the drops.
            tr.Commit();
        } catch (...) {
            q.Close();
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
        FechaBancoDeDados();
        return true;
    } catch (const std::exception& e) {
        // The store may be in any state here. A failure to close must not replace the error being
        // reported.
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ApagaTodasTabelas:\n\n") + QString::fromUtf8(e.what()));
    }
}

void Tdmecf::ExcluiTabela(const QString& tabela) {
    // Blanks and case are forgiven: " a100_cadimporta " finds A100_CADIMPORTA. The normalised name
    // is the one checked and dropped.
    const QString t = tabela.trimmed().toUpper();
    try {
        // The name is checked before the store is closed or opened, so a refused one drops
        // nothing. Unlike ApagaTodasTabelas, no check for rows follows: a table with data is
        // dropped with its data.
        if (!Tabelas().contains(t))
            throw fb::Error(QStringLiteral("tabela ") + tabela + QStringLiteral(" não pertence ao armazém ECF"));
        // A fresh connection: no statement of this module holds the table.
        FechaBancoDeDados();
        AbreBancoDeDados();
        fb::Query& q = ibsql();
        try {
            Rotinasfirebird::ApagaObjetoDb(q, t);
            q.Close();
            tr.Commit();
        } catch (...) {
            q.Close();
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
        FechaBancoDeDados();
    } catch (const std::exception& e) {
        try {
            FechaBancoDeDados();
        } catch (...) {
        }
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ExcluiTabela:\n\n") + QString::fromUtf8(e.what()));
    }
}

// ---- the taxpayer check ------------------------------------------------------

QString Tdmecf::RetiraZerosEsquerda(const QString& texto) {
    // "00012300" gives "12300", and a text made only of zeros gives an empty text.
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0')) ++i;
    return texto.mid(i);
}

bool Tdmecf::MesmoContribuinte(const QString& cnpjAuditado, const QString& cnpjArquivo) {
    return ecf::MesmoContribuinte(cnpjAuditado, cnpjArquivo);
}

TRegE02 Tdmecf::ContribDoArquivoTdm(const QString& arquivo) {
    TRegE02 r;
    text::LeitorLinhas leitor(arquivo, text::EntregaUtf8::ComoEstao);  // LinhaLida reads a UTF-8 line itself
    if (!leitor.Aberto())
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\narquivo \n[") + arquivo +
                        QStringLiteral("]\n\n\no arquivo não pode ser aberto"));
    try {
        // Whole lines: a long line is never taken for several.
        QByteArray bytes;
        // Reading stops at the first E02, so later ones are not looked at. With none in the file
        // the record returned is still empty, and ArquivoDoContribuinte then refuses the file for
        // want of a number.
        while (leitor.Proxima(bytes)) {
            const QString linha = ecf::LinhaLida(bytes);
            if (linha.startsWith(QLatin1String("E02"))) {
                // The taxpayer is not taken from a record with a NUL in it,
                // nor from one that a file cut short may have cut (a dump
                // never ends in its E02).
                QString recusa;
                if (leitor.LinhaTemNul())
                    recusa = text::AvisoLinhaComNul(leitor.NumeroLinha(),
                                                    leitor.Relatorio().LinhasComNul().constLast().posicao);
                else if (!leitor.FimDeLinha())
                    recusa = text::AvisoUltimaLinhaSemFim(leitor.NumeroLinha());
                if (!recusa.isEmpty())
                    throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\narquivo \n[") +
                                    arquivo + QStringLiteral("]\n\n\nregistro E02 recusado: ") + recusa);
                r.Limpa();
                r.PegaDadosTxt(linha);
                break;
            }
        }
    } catch (const fb::Error&) {
        // Errors raised in the loop already carry the routine's head. They pass unchanged so that
        // the handler below does not add it a second time.
        throw;
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::ContribDoArquivoTdm:\n\n") + QString::fromUtf8(e.what()));
    }
    return r;
}

bool Tdmecf::ArquivoDoContribuinte(const QString& arquivo) {
    {
        // The inner block closes this device before ContribDoArquivoTdm opens the file again. A
        // file that does not open is not judged here: it falls through, and ContribDoArquivoTdm
        // raises the error for it.
        const std::unique_ptr<QFileDevice> fAberto = text::AbreLeitura(arquivo);
        QFileDevice& f = *fAberto;
        if (f.isOpen()) {
            const QString motivo = ecf::NaoEMemoriaFiscal(f);
            if (!motivo.isEmpty()) {
                Log << QStringLiteral("arquivo: ") + arquivo
                    << QStringLiteral("não é arquivo de memória fiscal de ECF: ") + arquivo + u'\n' + motivo;
                return false;
            }
        }
    }
    const TRegE02 r = ContribDoArquivoTdm(arquivo);
    // Logged before the comparison, so the log shows whose file it was whether it is accepted or
    // refused.
    Log << QStringLiteral("arquivo: ") + arquivo
        << QStringLiteral("contribuinte do arquivo: ") + r.Nome.trimmed() + QStringLiteral(" CNPJ ") +
               r.CnpjUsuario.trimmed() + QStringLiteral(" IE ") + r.InscEstad.trimmed();
    if (MesmoContribuinte(VarDbImpEcf.cnpj, r.CnpjUsuario)) return true;
    Log << QStringLiteral("o arquivo  ") + arquivo + QStringLiteral(" não pertence a este contribuinte\n\n") +
               QStringLiteral("\nCNPJ da empresa auditada: ") + VarDbImpEcf.cnpj +
               QStringLiteral("\n\nEmpresa do arquivo: ") + r.Nome.trimmed() +
               QStringLiteral("\nCNPJ da empresa do arquivo: ") + r.CnpjUsuario.trimmed();
    return false;
}

// ---- keys, tables and lists ----------------------------------------------------

int Tdmecf::PegaGenProcedure(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

ui::DataSource* Tdmecf::AbreTabela(const QString& tabela, const QString& ordem) {
    // Only the store's own table names reach the text.
    if (!Tabelas().contains(tabela.trimmed().toUpper()))
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::AbreTabela:\n\ntabela ") + tabela +
                        QStringLiteral(" não pertence ao armazém ECF"));
    // On success the pair stays borrowed and belongs to the caller until it is given back. Only a
    // failure returns it to the pool here.
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw fb::Error(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        QStringList sql{QStringLiteral("SELECT * FROM ") + tabela.trimmed().toUpper()};
        if (!ordem.trimmed().isEmpty()) {
            // An order is a list of column names of the table, nothing else.
            const QStringList colunas = fb::catalog::ColumnNames(db, tabela.trimmed().toUpper());
            // "CODIGO desc, NOME" passes as two pieces, one with a direction. "CODIGO,,NOME" is
            // refused, because the empty piece matches no column, and so is "NOME DESC NULLS
            // LAST", which has four words. This check matters because the order is then put into
            // the SQL text as given.
            for (const QString& c : ordem.split(u',')) {
                const QStringList partes = c.simplified().split(u' ');
                const bool sentido = partes.size() == 1 ||
                                     (partes.size() == 2 && (partes[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
                                                             partes[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0));
                if (!sentido || !colunas.contains(partes[0].toUpper()))
                    throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::AbreTabela:\n\nordem inválida: ") + ordem);
            }
            sql << QStringLiteral("order by ") + ordem.trimmed();
        }
        q->setSql(sql.join(u'\n'));
        q->Open();
    } catch (...) {
        FechaQueryGenerico(ds);
        throw;
    }
    return ds;
}

void Tdmecf::ListaTiposRegistro(QStringList& lista) {
    lista.clear();
    lista << ecf::LinhasTiposRegistro();
}

void Tdmecf::MostraTiposRegistro() { ui::ShowMessage(ecf::LinhasTiposRegistro().join(u'\n')); }

// ---- the import ------------------------------------------------------------------

bool Tdmecf::AbreTdmEcfTxt(const QString& arquivo, QLabel* rotulo) {
    try {
        // A connection already open is used as it stands, without comparing its file with
        // VarDbImpEcf. A caller that has changed the record calls AbreBancoDeDados first.
        if (!db.Connected()) AbreBancoDeDados();
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::AbreTdmEcfTxt:\n\n") + QString::fromUtf8(e.what()));
    }
    ecf::ParametrosEcf p;
    p.cnpj = VarDbImpEcf.cnpj;
    p.aoLerLinha = AoLerLinha;
    QElapsedTimer relogio;
    relogio.start();
    if (rotulo) {
        rotulo->setText(QStringLiteral("0"));
        rotulo->setVisible(true);
        // The clock is captured by reference, which holds because the import runs to its end
        // inside this method. At one repaint per 100 ms at most, the last lines may go unshown, so
        // the final count is written to the label after the import.
        p.progresso = [rotulo, &relogio](int n) {
            // The label is repainted a few times a second, not at every line.
            if (relogio.elapsed() < 100) return;
            relogio.restart();
            rotulo->setText(QString::number(n));
            rotulo->repaint();
        };
    }
    // One ECF import at a time on the store, whichever program runs it. The
    // module's own writes are confirmed first: none of them stays open
    // under the hold.
    ConfirmaTransacao();
    ReservaImportacao reserva(ParametrosConexao(), QStringLiteral("ECF"));
    if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo).fileName())) {
        // A store held by another import is an ordinary refusal, not an exception. A fresh result
        // is recorded so that nothing of the previous file shows in it and MostraFalhas can report
        // this one.
        UltimoResultado = ecf::ResultadoEcf();
        UltimoResultado.situacao = ecf::SituacaoEcf::Recusado;
        UltimoResultado.arquivo = arquivo;
        UltimoResultado.motivo = reserva.Motivo;
        Resultados << UltimoResultado;
        Log << UltimoResultado.Log();
        return false;
    }
    // What an interrupted run left is cleaned up first, said in the wait
    // window, whose "Cancela" stops it, and kept in the log.
    QStringList ditoNaLimpeza;
    const bool limpou = reserva.LimpaInterrompida(Tabelas(), AvisoNaJanelaAguarde(ditoNaLimpeza), ContinuaNaJanelaAguarde());
    Log << ditoNaLimpeza;
    if (!limpou) {
        // A cleanup stopped by the user returns false, while an import that itself ends as
        // Interrompido raises further down. Callers see the two differently although the situation
        // recorded is the same.
        UltimoResultado = ecf::ResultadoEcf();
        UltimoResultado.situacao = ecf::SituacaoEcf::Interrompido;
        UltimoResultado.arquivo = arquivo;
        UltimoResultado.motivo = ReservaImportacao::TextoLimpezaCancelada();
        Resultados << UltimoResultado;
        Log << UltimoResultado.Log();
        return false;
    }
    // The file's unit of work ends with a hard commit (or is undone): no
    // write of it stays open either.
    tr.EnsureStarted();
    // ConfirmaTransacao ended the module's transaction before the reservation, which is why one is
    // started again just above.
    UltimoResultado = ecf::ImportaArquivoEcf(db, tr, arquivo, p, false);
    reserva.Solta();
    // Recorded before the outcome is examined, so a file whose import raises below still appears
    // in Resultados and Log.
    Resultados << UltimoResultado;
    Log << UltimoResultado.Log();
    if (rotulo) {
        rotulo->setText(QString::number(UltimoResultado.linhas));
        rotulo->repaint();
    }
    switch (UltimoResultado.situacao) {
    case ecf::SituacaoEcf::Importado:
        // Set only on success; after a refusal or an error it still holds the code of the last
        // file imported. Success here does not mean that every line was stored: falhas may be
        // above zero.
        CodigoImportacao = QString::number(UltimoResultado.codigoImportacao);
        return true;
    case ecf::SituacaoEcf::Recusado: return false;
    case ecf::SituacaoEcf::Interrompido:
    case ecf::SituacaoEcf::Erro: break;
    }
    throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::AbreTdmEcfTxt:\n\n") + UltimoResultado.motivo);
}

std::unique_ptr<ImportacaoEcf> Tdmecf::ImportacaoSeparada(const QStringList& arquivos) {
    try {
        // Opened first because the separate import receives this connection's parameters, and
        // until an opening they name no database. A failure carries the same head as
        // AbreTdmEcfTxt.
        if (!db.Connected()) AbreBancoDeDados();
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO ROTINA Tdmecf::AbreTdmEcfTxt:\n\n") + QString::fromUtf8(e.what()));
    }
    return std::make_unique<ImportacaoEcf>(ParametrosConexao(), arquivos, VarDbImpEcf.cnpj);
}

// One imported file with falhas at 2 is enough to open the window, and so is one refused file; if
// no file has anything to report, nothing is shown. Resultados is not emptied here, so earlier
// results count again at the next call unless the caller clears them.
void Tdmecf::MostraFalhas(TFrMensEcf* janela) {
    bool falhou = false;
    for (const ecf::ResultadoEcf& r : Resultados)
        falhou = falhou || r.situacao != ecf::SituacaoEcf::Importado || r.falhas > 0 || !r.trocas.Vazio();
    if (!falhou || !janela) return;
    janela->Execute(ecf::ResumoImportacoesEcf(Resultados, false).join(u'\n'), Log);
}

qint64 Tdmecf::CriaRegTabCadImporta(TParamCriaRegImpEcf registro) {
    using namespace Rotinasgerais;
    QStringList sql;
    try {
        // The key is taken before the insert and returned to the caller. A failed insert does not
        // give it back, so gaps in CODIGO are normal.
        const qint64 codigo = PegaGenProcedure(QStringLiteral("A100_CADIMPORTA"));
        const QString chave = QString::number(codigo);
        sql << QStringLiteral("INSERT INTO A100_CADIMPORTA") << QStringLiteral("(");
        QStringList valores;
        // Each call feeds the column list and the value list together, which keeps them in the
        // same order. With key 7 the first call adds "CODIGO," and "7,"; the last passes true and
        // adds no comma, since one before the closing bracket would be a syntax error.
        const auto par = [&](const char* coluna, const QString& valor, bool ultima = false) {
            sql << QString::fromLatin1(coluna) + (ultima ? QString() : QStringLiteral(","));
            valores << valor + (ultima ? QString() : QStringLiteral(","));
        };
        par("CODIGO", chave);
        // Values become part of the statement's text instead of being bound, so each string field
        // goes through TrataStringFirebird first. A new text column needs the same.
        par("DESCRICAO", TrataStringFirebird(registro.DESCRICAO));
        par("NOME", TrataStringFirebird(registro.NOME));
        par("CNPJ", TrataStringFirebird(registro.CNPJ));
        par("INSCESTAD", TrataStringFirebird(registro.INSCESTAD));
        par("DATA_IMPORTA", TrataDataFirebird(DataAtualTexto()));
        par("HORA_IMPORTA", TrataStringFirebird(HoraAtualTexto()));
        par("ARQUIVO", TrataStringFirebird(registro.ARQUIVO));
        par("CONTROLE", TrataStringFirebird(QString()), true);
        sql << QStringLiteral(") VALUES (");
        valores << QStringLiteral(")");
        sql << valores.join(u'\n');
        EnviaComandoDb(sql);
        return codigo;
    } catch (const std::exception& e) {
        throw fb::Error(QStringLiteral("ERRO Tdmecf::CriaRegTabCadImporta\n") + QString::fromUtf8(e.what()) +
                        QStringLiteral("\n\n") + sql.join(u'\n'));
    }
}

void Tdmecf::ApagaRegTabCadImporta(qint64 codigo) {
    tr.EnsureStarted();
    fb::BoundCommand(db, tr, QStringLiteral("DELETE FROM A100_CADIMPORTA WHERE CODIGO = ?"))
        .Execute({fb::Value(int64_t(codigo))});
    // The hard commit covers the whole transaction, so other pending work of the module is
    // confirmed along with this delete. A key that matches no row deletes nothing and raises no
    // error.
    ConfirmaTransacao();
}

Tdmecf& dmecf() {
    // Created at the first call and destroyed at program exit, when its destructor closes the
    // store.
    static Tdmecf instancia;
    return instancia;
}
