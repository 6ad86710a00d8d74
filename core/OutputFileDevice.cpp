#include "core/OutputFileDevice.h"

#include "core/Exception.h"

tOutputFileDevice::tOutputFileDevice(tOutputFile &pFile) : mFile(pFile)
{
    open(QIODevice::WriteOnly);
}

qint64 tOutputFileDevice::writeData(const char *pData, qint64 pSize)
{
    if (mError)
        return -1;
    try {
        mFile.Write(pData, qsizetype(pSize));
        return pSize;
    } catch (const std::exception &error) {
        mError = std::current_exception();
        setErrorString(ExceptionMessage(error));
        return -1;
    }
}

void tOutputFileDevice::Commit()
{
    close();
    if (mError)
        std::rethrow_exception(mError);
    mFile.Commit();
}
