#pragma once

// The file operations under the gatherer's runs, in one replaceable layer:
// which two paths are the same file, whether two files hold the same bytes,
// a copy that appears in place only when it is complete and never replaces
// a file, the desktop trash, the delete and the sync to the disk. Every
// failure carries the system's error number and its text; tests put a layer
// of their own in place to make a step fail or to see the steps.

#include <QSet>
#include <QString>

#include <functional>
#include <utility>

namespace sorvanela {

struct FalhaArquivo {
    int numero = 0;
    QString texto;
    // ": <number> (<text>)", as the run messages end; ": <text>" for a
    // refusal of the program's own, which has no number.
    QString Descricao() const;
};

// The file system of a folder watched from before a batch of files is
// written to the folder: its sync, by CamadaArquivos::SincronizaSistema,
// takes every file written on that system at once and says every failure
// to write there since the watch was opened. Closes its descriptor at its
// end; one with no descriptor (valida false) watches nothing.
class VigiaSistema {
public:
    VigiaSistema() = default;
    VigiaSistema(int descritor, QString pasta) : descritor_(descritor), pasta_(std::move(pasta)) {}
    ~VigiaSistema();
    VigiaSistema(VigiaSistema&& outra) noexcept
        : descritor_(std::exchange(outra.descritor_, -1)), pasta_(std::move(outra.pasta_)) {}
    VigiaSistema& operator=(VigiaSistema&& outra) noexcept;
    VigiaSistema(const VigiaSistema&) = delete;
    VigiaSistema& operator=(const VigiaSistema&) = delete;

    bool valida() const { return descritor_ >= 0; }
    int descritor() const { return descritor_; }
    // The folder watched, as given.
    const QString& pasta() const { return pasta_; }

private:
    int descritor_ = -1;
    QString pasta_;
};

class CamadaArquivos {
public:
    virtual ~CamadaArquivos() = default;

    // True when both paths exist and reach one file or folder (device and
    // inode, links followed).
    virtual bool MesmoArquivo(const QString& a, const QString& b) const;
    // True when both files have the same size and bytes; false with the
    // failure filled when either cannot be read.
    virtual bool Iguais(const QString& a, const QString& b, FalhaArquivo& falha) const;
    // Copies the file, bytes, permissions and last-write time, to a new
    // hidden name of its own in the folder of alvo; that name, or "" with
    // the failure filled and nothing of the copy left.
    virtual QString CopiaTemporaria(const QString& origem, const QString& alvo, FalhaArquivo& falha);
    // Gives the file the name para; a file or folder already there is never
    // replaced (EEXIST).
    virtual bool RenomeiaSemSubstituir(const QString& de, const QString& para, FalhaArquivo& falha);
    // The two above: alvo appears only complete, and on any failure nothing
    // of the copy stays.
    bool CopiaSemSubstituir(const QString& origem, const QString& alvo, FalhaArquivo& falha);
    // Sends the file to the desktop trash.
    virtual bool ParaLixeira(const QString& caminho, FalhaArquivo& falha);
    virtual bool Exclui(const QString& caminho, FalhaArquivo& falha);
    // True when the user may not write the file.
    virtual bool SomenteLeitura(const QString& caminho) const;
    // Makes durable what was written to the file (its bytes) or, for a
    // folder, the names given and taken in it, so that a power cut or a
    // system crash after it finds them; false with the failure filled. A
    // move calls it for the copies of an origin that no sync of a whole file
    // system takes (SincronizaSistema), for the files it found in place, and
    // for each folder holding them, before it removes that origin.
    virtual bool Sincroniza(const QString& caminho, FalhaArquivo& falha);
    // A watch over the file system of the folder, where one sync of that
    // system makes durable every file on it, bytes, size and name, as fsync
    // of each would (ext2/3/4, XFS and Btrfs, whose syncfs writes and waits
    // for them all); one that watches nothing elsewhere (a FUSE, network or
    // FAT system, whose files each need their own Sincroniza) or when the
    // folder cannot be opened. A move opens one on each of its folders
    // before it writes a batch there.
    virtual VigiaSistema VigiaPasta(const QString& pasta);
    // Every file written on the watched system made durable, the folder
    // watched synced after them; false with the failure filled when a write
    // on that system failed since the watch was opened, or the sync did.
    virtual bool SincronizaSistema(const VigiaSistema& vigia, FalhaArquivo& falha);
    // The copies a run killed under way left hidden in the folder (the
    // names CopiaTemporaria gives, for a file of one of the names given),
    // removed; the others stay.
    void RemoveCopiasDeixadas(const QString& pasta, const QSet<QString>& nomes);

    // Asked between two blocks of a copy or a comparison: false stops it
    // there, nothing of a copy left, with ECANCELED. Empty: each runs to its
    // end.
    std::function<bool()> ContinuaCopia;
    // True: each block the copy of a file of more than one block writes
    // starts on its way to the disk at once, and the copy waits for the
    // block before it, so that the Sincroniza soon after finds little left
    // to write (a move's copies; a small file is left to that sync, which
    // takes many of them together). False: the blocks stay in the system's
    // cache for as long as it likes (a copy, as fast as it can be).
    bool GravaAoCopiar = false;

protected:
    // Writes n bytes to the open descriptor; false with the failure filled.
    // The copy writes through it, block by block.
    virtual bool EscreveBloco(int descritor, const char* dados, qint64 n, FalhaArquivo& falha);
    // With GravaAoCopiar, after each block written: starts the n bytes from
    // inicio on their way to the disk, and waits for those before them.
    // Only a hint to the system: the Sincroniza after it is what holds.
    virtual void EnviaAoDisco(int descritor, qint64 inicio, qint64 n);
};

// The layer the runs use: the system's unless a test put its own.
CamadaArquivos& Arquivos();
// Puts a layer in place (nullptr: the system's again); returns the one it
// replaces.
CamadaArquivos* DefineCamadaArquivos(CamadaArquivos* camada);

}  // namespace sorvanela
